#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
}

namespace Kestrane::Infastructure {
class ParticleEffect;
}

namespace Kestrane::GameLogic {

/// Drives the box's animation controller ("Idle", "Hit", "Disappearance"). The Disappearance clip ends with
/// an animation event that calls InvokeDisapearenceEvent: the splinters fly and OnDsiappearenced is raised.
class BoxAnimator final : public engine::Component {
public:
	static constexpr const char* DisappearanceEventName = "InvokeDisapearenceEvent";

	BoxAnimator(engine::Animator* animator, Infastructure::ParticleEffect* particleEffect);

	void PlayIdleAnimation();
	void PlayHitAnimation();
	void PlayDisappearanceAnimation();
	void InvokeDisapearenceEvent();

	engine::Event<> OnDsiappearenced;

protected:
	bool ReceiveAnimationEvent(std::string_view method) override;

private:
	engine::Ref<engine::Animator> _animator;
	engine::Ref<Infastructure::ParticleEffect> _particleEffect;
	int _idleHash;
	int _hitHash;
	int _disappearanceHash;
};

}
