#pragma once
#include "content/Visuals/IconNames.h"

namespace Kestrane::Content {

// Pictures of the outcome popups, the HUD and the tutorials: SVG files under assets/sprites (see
// content/Visuals/Sprites.md), drawn into the icon atlas.
inline constexpr const char* CoinIcon = Icons::Coin;
inline constexpr const char* FeatureBoxIcon = Icons::FeatureBox;
inline constexpr const char* FeatureBarnIcon = Icons::FeatureBarn;
inline constexpr const char* FeatureConveyorIcon = Icons::FeatureConveyor;
inline constexpr const char* HandIcon = Icons::PointingHand;
inline constexpr const char* ArrowIcon = Icons::RouletteArrow;
inline constexpr const char* SoundOnIcon = Icons::SoundOn;
inline constexpr const char* SoundOffIcon = Icons::SoundOff;
inline constexpr const char* VibroOnIcon = Icons::VibrationOn;
inline constexpr const char* VibroOffIcon = Icons::VibrationOff;
inline constexpr const char* GearIcon = Icons::Gear;

}
