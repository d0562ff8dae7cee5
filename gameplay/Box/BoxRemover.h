#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Collider;
}

namespace Kestrane::GameLogic {

class BoxAnimator;

/// The box that hides an animal until its way is clear; the handle by which the game knows a box (an
/// animal recognises one by this component on the collider it touched). Remove plays the disappearance;
/// the box object goes 3 s after the clip's end.
class BoxRemover : public engine::Component {
public:
	static constexpr float DestroyDelaySeconds = 3.0F;

	BoxRemover() = default;
	/// `collider` is what animals touch; `clickCollider` is the tap target, switched off with it so that
	/// the freed animal inside can be tapped at once.
	BoxRemover(BoxAnimator* animator, engine::Collider* collider, engine::Collider* clickCollider);

	virtual void Remove();
	[[nodiscard]] BoxAnimator* animator() const { return _animator.Get(); }

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	void OnDisappearedHandler();

	engine::Ref<BoxAnimator> _animator;
	engine::Ref<engine::Collider> _collider;
	engine::Ref<engine::Collider> _clickCollider;
	bool _subscribed = false;
};

}
