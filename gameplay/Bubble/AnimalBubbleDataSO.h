#pragma once
#include "gameplay/Bubble/Emotion.h"

#include <memory>
#include <vector>

namespace engine {
class Texture;
}

namespace Kestrane::GameLogic {

/// One row of the emotion table.
struct AnimalBubleData {
	GameLogic::Emotion Emotion = GameLogic::Emotion::Happy;
	std::shared_ptr<const engine::Texture> Sprite;
};

/// Emotion to icon.
struct AnimalBubbleDataSO {
	std::vector<AnimalBubleData> data;
	/// The icon of the first row with that emotion, or null.
	[[nodiscard]] std::shared_ptr<const engine::Texture> GetSprite(GameLogic::Emotion emotion) const
	{
		for (const AnimalBubleData& row : data)
			if (row.Emotion == emotion)
				return row.Sprite;
		return nullptr;
	}
};

}
