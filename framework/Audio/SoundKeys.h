/*
 * Names the sound keys as constants, so that a misspelt key fails to compile instead of failing
 * its lookup at run time. Each constant is its key in upper case, the form
 * AudioCollection::GenerateConstants produces. AllSoundKeys repeats the constants as an array for
 * code that needs to go through them.
 */
#pragma once

namespace Kestrane::Audio {

/// The keys of the game's sounds and music, as the audio collection lists them.
struct SoundKeys {
	static constexpr const char* ANIMAL_HIT = "animal_hit";
	static constexpr const char* BUILDING = "building";
	static constexpr const char* BUTTON_PRESS = "button_press";
	// The key doubles as a C++ name, so one with a space or a leading digit could not be listed
	// this way.
	static constexpr const char* CAR_HORN_1 = "car_horn_1";
	// Only the name is upper-cased. The value keeps the key's mixed case, because GetMappingByKey
	// compares exactly.
	static constexpr const char* CASUAL_ACOUSTIC_STROLL_60 = "Casual_Acoustic_Stroll_60";
	static constexpr const char* CGM2_HAPPY_KTTIES_FULL_LOOP = "CGM2_Happy_Ktties_FULL_Loop";
	static constexpr const char* CHICKEN_1 = "chicken_1";
	static constexpr const char* CLOSE_POPUP = "close_popup";
	static constexpr const char* COW_1 = "cow_1";
	static constexpr const char* HORSE_1 = "horse_1";
	static constexpr const char* LOSE = "lose";
	static constexpr const char* OPEN_POPUP = "open_popup";
	static constexpr const char* PIG_1 = "pig_1";
	static constexpr const char* SHEEP_1 = "sheep_1";
	static constexpr const char* STAR_GET = "star_get";
	static constexpr const char* STAR_SPEND = "star_spend";
	static constexpr const char* USE_BOOSTER_ADDITIONAL_CELLS = "use_booster_ADDITIONAL_CELLS";
	static constexpr const char* USE_BOOSTER_BACK = "use_booster_BACK";
	static constexpr const char* USE_BOOSTER_UFO = "use_booster_UFO";
	static constexpr const char* WIN = "win";
	// The array below is not derived from this struct, so a new key has to be added in both
	// places.
	static constexpr const char* COIN_GET = "coin_get";
};

/// Every key above, in the order listed.
inline constexpr const char* AllSoundKeys[] = {SoundKeys::ANIMAL_HIT, SoundKeys::BUILDING, SoundKeys::BUTTON_PRESS,
	SoundKeys::CAR_HORN_1, SoundKeys::CASUAL_ACOUSTIC_STROLL_60, SoundKeys::CGM2_HAPPY_KTTIES_FULL_LOOP,
	SoundKeys::CHICKEN_1, SoundKeys::CLOSE_POPUP, SoundKeys::COW_1, SoundKeys::HORSE_1, SoundKeys::LOSE,
	SoundKeys::OPEN_POPUP, SoundKeys::PIG_1, SoundKeys::SHEEP_1, SoundKeys::STAR_GET, SoundKeys::STAR_SPEND,
	SoundKeys::USE_BOOSTER_ADDITIONAL_CELLS, SoundKeys::USE_BOOSTER_BACK, SoundKeys::USE_BOOSTER_UFO, SoundKeys::WIN,
	SoundKeys::COIN_GET};

}
