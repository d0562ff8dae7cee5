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
	/// The player's vibration setting as it stands now (the saved tree catches up at the next save).
	[[nodiscard]] virtual bool IsEnabled() const = 0;
};

}
