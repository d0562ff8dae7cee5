#pragma once
#include "gameplay/Bubble/AnimalBubbleDataSO.h"
#include "gameplay/Data/Bubble/BusBubleDataSO.h"

#include <memory>

namespace Kestrane::Content {

/// The bubbles' pictures, painted once per run: an emotion face per emotion, and for each of the fifteen
/// identities a medallion in the coat of that identity with the silhouette of its kind's head.
class BubbleIcons final {
public:
	[[nodiscard]] static std::shared_ptr<const GameLogic::AnimalBubbleDataSO> Emotions();
	[[nodiscard]] static std::shared_ptr<const GameLogic::BusBubleDataSO> Identities();
};

}
