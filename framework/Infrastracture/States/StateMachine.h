#pragma once
#include "framework/Infrastracture/States/IState.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace Kestrane::Infastructure {

/// States keyed by their type; the machine owns them for its whole life.
class StateMachine final {
public:
	/// Adds each state under its run-time type; a second state of a type throws std::logic_error.
	void AddStates(std::vector<std::unique_ptr<IUpdatableState>> states);

	/// Exits the active state, then makes TState active and enters it (again, when it was active already).
	/// A type never added throws std::out_of_range; the exited state stays the active one.
	template <class TState>
	void Enter()
	{
		ChangeState<TState>().Enter();
	}
	template <class TState>
	TState& ChangeState()
	{
		if (_activeState != nullptr)
			_activeState->Exit();
		TState& state = GetState<TState>();
		_activeState = &state;
		return state;
	}
	template <class TState>
	[[nodiscard]] TState& GetState()
	{
		const auto it = _states.find(std::type_index(typeid(TState)));
		if (it == _states.end())
			throw std::out_of_range(std::string("No state registered for ") + typeid(TState).name());
		return static_cast<TState&>(*it->second);
	}
	void Update()
	{
		if (_activeState != nullptr)
			_activeState->Update();
	}
	[[nodiscard]] IUpdatableState* activeState() const { return _activeState; }
	template <class TState>
	[[nodiscard]] bool IsActive() const
	{
		return _activeState != nullptr && typeid(*_activeState) == typeid(TState);
	}

private:
	std::map<std::type_index, std::unique_ptr<IUpdatableState>> _states;
	IUpdatableState* _activeState = nullptr;
};

}
