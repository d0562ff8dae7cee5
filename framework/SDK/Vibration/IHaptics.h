#pragma once

namespace Kestrane::Infastructure {

/// The device's haptics: the light-impact preset.
class IHaptics {
public:
	virtual ~IHaptics() = default;
	virtual void LightImpact() = 0;
};

/// Haptics for a device without a vibration motor (desktop, headless): the tap is only counted and logged.
class LoggedHaptics final : public IHaptics {
public:
	void LightImpact() override;
	[[nodiscard]] int taps() const { return _taps; }

private:
	int _taps = 0;
};

}
