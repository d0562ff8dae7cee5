/*
 * Declares a component that owns its timer but only borrows the animator it drives.
 */
#pragma once
#include "engine/Component.h"

#include <memory>

namespace Kestrane::Infastructure {
class BetterTimer;
}

namespace Kestrane::GameLogic {

class AnimalAnimatorHandler;

/// Idle life: the animal eats every timeToChangeAnimation +/- offset seconds, for its whole life.
class AnimalEatAnimationPlayer final : public engine::Component {
public:
	// By the rule above, the defaults of 5 and 1 put each meal 4 to 6 seconds after the last.
	explicit AnimalEatAnimationPlayer(AnimalAnimatorHandler* animator, float timeToChangeAnimation = 5.0F, float offset = 1.0F);
	~AnimalEatAnimationPlayer() override;

protected:
	void Start() override;
	void Update() override;
	void OnDestroy() override;

private:
	void OnCompleted();

	// Not owned and may be null; OnCompleted then plays nothing.
	AnimalAnimatorHandler* _animator;
	float _timeToChangeAnimation;
	float _offset;
	std::unique_ptr<Infastructure::BetterTimer> _betterTimer;
};

}
