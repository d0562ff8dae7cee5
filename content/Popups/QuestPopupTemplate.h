#pragma once

namespace engine {
class Catalogue;
}

namespace Kestrane::Content {

/// "Popups/PopupQuests": the quest popup with its rows, star counter and progress bar.
void RegisterQuestPopupTemplate(engine::Catalogue& catalogue);

}
