#pragma once

namespace engine {
class Catalogue;
}

namespace Kestrane::Content {

/// The multipliers of the win roulette's cells, left to right.
inline constexpr float RouletteMultipliers[] = {2.0F, 3.0F, 5.0F, 3.0F, 2.0F};
/// Seconds before the plain claim shows; the advertisement claim shows at once.
inline constexpr float PlainClaimDelay = 1.5F;

/// "Popups/WinPopup": the roulette, the advertisement and plain claims, flying coins and the feature slider.
void RegisterWinPopupTemplate(engine::Catalogue& catalogue);

}
