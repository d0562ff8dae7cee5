#pragma once
#include "content/Visuals/AnimalKind.h"

#include <string>

// The sprite names of the game's pictures; each is the path of its SVG file under assets/sprites
// (the list, with what each shows, is content/Visuals/Sprites.md).
namespace Kestrane::Content::Icons {

inline constexpr const char* Star = "Icons/Star";
inline constexpr const char* Heart = "Icons/Heart";
inline constexpr const char* Coin = "Icons/Coin";
inline constexpr const char* Close = "Icons/Close";
inline constexpr const char* Lock = "Icons/Lock";
inline constexpr const char* Plus = "Icons/Plus";
inline constexpr const char* Tick = "Icons/Tick";
inline constexpr const char* Gear = "Icons/Gear";
inline constexpr const char* SoundOn = "Icons/SoundOn";
inline constexpr const char* SoundOff = "Icons/SoundOff";
inline constexpr const char* VibrationOn = "Icons/VibrationOn";
inline constexpr const char* VibrationOff = "Icons/VibrationOff";
inline constexpr const char* PointingHand = "Icons/PointingHand";
inline constexpr const char* RouletteArrow = "Icons/RouletteArrow";

inline constexpr const char* EmotionHappy = "Icons/Emotion/Happy";
inline constexpr const char* EmotionSad = "Icons/Emotion/Sad";
inline constexpr const char* EmotionCrying = "Icons/Emotion/Crying";
inline constexpr const char* EmotionLove = "Icons/Emotion/Love";

inline constexpr const char* FeatureBox = "Icons/Feature/Box";
inline constexpr const char* FeatureBarn = "Icons/Feature/Barn";
inline constexpr const char* FeatureConveyor = "Icons/Feature/Conveyor";

inline constexpr const char* BoosterStepBack = "Icons/Booster/StepBack";
inline constexpr const char* BoosterExtraPlace = "Icons/Booster/ExtraPlace";
inline constexpr const char* BoosterFlyingSaucer = "Icons/Booster/FlyingSaucer";

/// The head of an animal kind in one of its coats, for the bus bubbles: "Icons/Identity/Cow_First".
[[nodiscard]] std::string Identity(Visuals::AnimalKind kind, Visuals::AnimalVariant variant);

}
