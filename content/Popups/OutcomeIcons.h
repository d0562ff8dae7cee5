#pragma once

namespace engine {
class SpriteLibrary;
}

namespace Kestrane::Content {

// Pictures of the outcome popups, the HUD and the tutorials, drawn procedurally.
inline constexpr const char* CoinIcon = "Icons/Coin";
inline constexpr const char* FeatureBoxIcon = "Icons/FeatureBox";
inline constexpr const char* FeatureBarnIcon = "Icons/FeatureBarn";
inline constexpr const char* FeatureConveyorIcon = "Icons/FeatureConveyor";
inline constexpr const char* HandIcon = "Icons/Hand";
inline constexpr const char* ArrowIcon = "Icons/RouletteArrow";
inline constexpr const char* SoundOnIcon = "Icons/SoundOn";
inline constexpr const char* SoundOffIcon = "Icons/SoundOff";
inline constexpr const char* VibroOnIcon = "Icons/VibroOn";
inline constexpr const char* VibroOffIcon = "Icons/VibroOff";
inline constexpr const char* GearIcon = "Icons/Gear";

void RegisterOutcomeIcons(engine::SpriteLibrary& sprites);

}
