#pragma once

namespace Kestrane::Infastructure {

/// One light haptic tap on request, when the player has vibration on.
class IVibroService {
public:
	virtual ~IVibroService() = default;
	/// True (and a tap) when vibration is on.
	virtual bool TryVibrate() = 0;
	virtual void TurnOff() = 0;
	virtual void TurnOn() = 0;
};

}
