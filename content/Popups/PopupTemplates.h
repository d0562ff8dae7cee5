#pragma once

namespace engine {
class Catalogue;
class SpriteLibrary;
}

namespace Kestrane::Content {

/// The icons of the info message, by state.
inline constexpr const char* InfoTipIcon = "Icons/InfoTip";
inline constexpr const char* InfoWarningIcon = "Icons/InfoWarning";
inline constexpr const char* InfoImportantIcon = "Icons/InfoImportant";

void RegisterInfoIcons(engine::SpriteLibrary& sprites);
/// "Popups/PopupInfo", "Popups/TestPopup1" and "Popups/TestPopup2".
void RegisterPopupTemplates(engine::Catalogue& catalogue);

}
