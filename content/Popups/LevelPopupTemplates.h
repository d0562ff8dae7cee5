#pragma once

namespace engine {
class Catalogue;
}

namespace Kestrane::Content {

/// "Popups/PopupKeepPlaying" (revive for coins or an advertisement, or give up), "Popups/PopupLose"
/// (the failed level and the way back to the lobby) and "Popups/PopupAreYouSure" (leave the level?).
void RegisterLevelPopupTemplates(engine::Catalogue& catalogue);

}
