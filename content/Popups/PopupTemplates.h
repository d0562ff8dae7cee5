#pragma once

namespace engine {
class Catalogue;
}

namespace Kestrane::Content {

/// The icons of the info message, by state (pictures under assets/sprites).
inline constexpr const char* InfoTipIcon = "Icons/InfoTip";
inline constexpr const char* InfoWarningIcon = "Icons/InfoWarning";
inline constexpr const char* InfoImportantIcon = "Icons/InfoImportant";

/// "Popups/PopupInfo", "Popups/TestPopup1" and "Popups/TestPopup2".
void RegisterPopupTemplates(engine::Catalogue& catalogue);

}
