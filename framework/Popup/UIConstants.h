#pragma once
#include <string>
#include <string_view>

namespace Kestrane::Infastructure {

/// The popup ids. Each name is also the popup's catalogue address after "Popups/" and its object name.
enum class POPUP : int {
	TestPopup1 = 0,
	TestPopup2 = 1,
	PopupOutOfLives = 2,
	PopupAreYouSure = 3,
	PopupKeepPlaying = 4,
	PopupLose = 5,
	PopupSettings = 6,
	WinPopup = 7,
	PopupBoosters = 8,
	PopupQuests = 9,
	PopupInfo = 10,
	PopupOpenBoosters = 11,
};

/// What happens to the popup that is current when a new one is shown.
enum class PopupShow : int {
	/// The new popup is disposed unshown when another one is current.
	DONT_SHOW_IF_OTHERS_SHOWING = 0,
	/// The current popup is closed (with its close step) before the new one shows.
	REPLACE_CURRENT = 1,
	/// The current popup hides until the new one closes.
	STACK = 2,
	/// The service's own option for bringing back a popup that is already open.
	SHOW_PREVIOUS = 3,
	/// The current popup stays visible under the new one.
	SHOW_OVER = 4,
};

/// The id's name ("WinPopup"); an id outside the list gives its number.
[[nodiscard]] std::string ToString(POPUP id);
[[nodiscard]] std::string_view ToString(PopupShow option);

/// Every popup id, in value order.
inline constexpr POPUP AllPopups[] = {POPUP::TestPopup1, POPUP::TestPopup2, POPUP::PopupOutOfLives,
	POPUP::PopupAreYouSure, POPUP::PopupKeepPlaying, POPUP::PopupLose, POPUP::PopupSettings, POPUP::WinPopup,
	POPUP::PopupBoosters, POPUP::PopupQuests, POPUP::PopupInfo, POPUP::PopupOpenBoosters};

}
