#pragma once

namespace engine {
class Catalogue;
}

namespace Kestrane::Content {

/// "Popups/PopupOutOfLives": the time to the next heart and the two refill offers (advertisement, coins).
void RegisterOutOfLivesPopupTemplate(engine::Catalogue& catalogue);

}
