#pragma once

namespace engine {
class Catalogue;
}

namespace Kestrane::Content {

/// "Popups/PopupSettings": the sound and vibration switches and a close button.
void RegisterSettingsPopupTemplate(engine::Catalogue& catalogue);

}
