/*
 * Splits the state contract into layers: leaving, then updating, then entering, each adding one
 * call.
 */
#pragma once

namespace Kestrane::Infastructure {

class IExitableState {
public:
	virtual ~IExitableState() = default;
	virtual void Exit() = 0;
};

class IUpdatableState : public IExitableState {
public:
	virtual void Update() = 0;
};

class IState : public IUpdatableState {
public:
	virtual void Enter() = 0;
};

}
