#pragma once
#include "gameplay/Bubble/AnimalBubbleDataSO.h"
#include "gameplay/Bubble/Bubble.h"

#include "engine/Math.h"

#include <memory>

namespace engine {
class Transform;
}

namespace Kestrane::Infastructure {
class BetterTimer;
}

namespace Kestrane::GameLogic {

/// The emotion bubble over an animal's head. It follows the head every frame; for its first half second
/// awake a blocked bubble keeps its icon (a conveyor blocks the bubbles of its animals).
class AnimalBubble final : public Bubble {
public:
	static constexpr float AWAKE_BLOCK_TIME = 0.5F;

	AnimalBubble(engine::MeshRenderer* icon, BubbleAnimator* bubble, std::shared_ptr<const AnimalBubbleDataSO> animalBubbleData,
		engine::Transform* headTransform, const engine::Vector3& offset);
	~AnimalBubble() override;

	using Bubble::SetSprite;
	void SetSprite(Emotion emotion);
	void Block() { _isBlocked = true; }
	void UnBlock();
	[[nodiscard]] bool isBlocked() const { return _isBlocked; }

protected:
	void Awake() override;
	void OnEnable() override;
	void OnDisable() override;
	void Update() override;

private:
	std::shared_ptr<const AnimalBubbleDataSO> _animalBubbleData;
	engine::Transform* _headTransform;
	engine::Vector3 _offset;
	std::unique_ptr<Infastructure::BetterTimer> _betterTimer;
	bool _isBlocked = false;
	bool _wasPreviouslyDisabled = false;
};

}
