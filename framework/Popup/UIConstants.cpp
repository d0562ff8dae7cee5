/*
 * Turns popup ids and show options into text, by table lookup for ids and by switch for options.
 */
#include "framework/Popup/UIConstants.h"

#include <array>
#include <string>

namespace Kestrane::Infastructure {

std::string ToString(POPUP id)
{
	// Indexed by the enum's numeric value, so the order must match POPUP: id 7 reads "WinPopup". A
	// new id needs its entry at the same position.
	static constexpr std::array<std::string_view, 12> names = {"TestPopup1", "TestPopup2", "PopupOutOfLives",
		"PopupAreYouSure", "PopupKeepPlaying", "PopupLose", "PopupSettings", "WinPopup", "PopupBoosters",
		"PopupQuests", "PopupInfo", "PopupOpenBoosters"};
	const int index = static_cast<int>(id);
	// The check runs on the signed value, so a negative id is rejected before the cast to an
	// unsigned index.
	if (index >= 0 && index < static_cast<int>(names.size()))
		return std::string(names[static_cast<std::size_t>(index)]);
	return std::to_string(index);
}

std::string_view ToString(PopupShow option)
{
	switch (option) {
	case PopupShow::DONT_SHOW_IF_OTHERS_SHOWING: return "DONT_SHOW_IF_OTHERS_SHOWING";
	case PopupShow::REPLACE_CURRENT: return "REPLACE_CURRENT";
	case PopupShow::STACK: return "STACK";
	case PopupShow::SHOW_PREVIOUS: return "SHOW_PREVIOUS";
	case PopupShow::SHOW_OVER: return "SHOW_OVER";
	}
	return "unknown";
}

}
