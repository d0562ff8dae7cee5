#pragma once
#include "engine/Component.h"

#include <memory>

namespace Kestrane::Infastructure {
class BetterTimer;
}

namespace Kestrane::GameLogic {

class AnimalAnimatorHandler;
class AnimalCollisionHandler;
class AnimalMovementInPuzzleZone;

/// Sometimes one jump on the way to the waiting place: with chanceToJump, timeToJump +/- offset seconds
/// after leaving the zone, unless the place is reached first. Reacts to the first exit per enabled period.
class AnimalJumpAnimationPlayer final : public engine::Component {
public:
	struct Settings {
		float chanceToJump = 0.25F;
		float timeToJump = 2.0F;
		float offset = 0.5F;
	};

	AnimalJumpAnimationPlayer(AnimalCollisionHandler* collisionHandler, AnimalMovementInPuzzleZone* animalMovement,
		AnimalAnimatorHandler* animator, Settings settings);
	~AnimalJumpAnimationPlayer() override;

protected:
	void Awake() override;
	void OnEnable() override;
	void OnDisable() override;
	void Update() override;

private:
	void OnPlaceReachedHandler();
	void OnTiimerCompletedHandler();
	void OnPuzzleZoneLeavedHandler();

	AnimalCollisionHandler* _collisionHandler;
	AnimalMovementInPuzzleZone* _animalMovement;
	AnimalAnimatorHandler* _animator;
	Settings _settings;
	std::unique_ptr<Infastructure::BetterTimer> _betterTimer;
};

}
