#pragma once

namespace engine {
class Catalogue;
}

namespace Kestrane::Content {

/// "Popups/PopupBoosters" (a booster for coins or an advertisement) and "Popups/PopupOpenBoosters" (a
/// booster that has just opened).
void RegisterBoosterPopupTemplates(engine::Catalogue& catalogue);

}
