/*
 * Takes a box out of play in stages. Remove switches off both colliders at once and starts the
 * disappearance animation; the animator's event then leads to OnDisappearedHandler, which starts
 * the delayed destruction. That event is heard only between OnEnable and OnDisable.
 */
#include "gameplay/Box/BoxRemover.h"

#include "gameplay/Box/BoxAnimator.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/RoutineWaits.h"
#include "engine/Runtime.h"
#include "engine/physics/Collider.h"

namespace Kestrane::GameLogic {

namespace {

// Belongs to the box: it ends with the box, so a box destroyed some other way is never destroyed twice.
engine::Routine DestroyLater(engine::Runtime& runtime, engine::GameObject& box)
{
	co_await engine::WaitForSeconds(BoxRemover::DestroyDelaySeconds);
	runtime.Destroy(box);
}

}

BoxRemover::BoxRemover(BoxAnimator* animator, engine::Collider* collider, engine::Collider* clickCollider)
	: _animator(animator), _collider(collider), _clickCollider(clickCollider)
{
}

void BoxRemover::Remove()
{
	if (engine::Collider* collider = _collider.Get())
		collider->SetEnabled(false);
	if (engine::Collider* click = _clickCollider.Get())
		click->SetEnabled(false);
	// With no animator there is no event to wait for, so the destruction is started directly.
	if (BoxAnimator* animator = _animator.Get())
		animator->PlayDisappearanceAnimation();
	else
		OnDisappearedHandler();
}

void BoxRemover::OnEnable()
{
	if (BoxAnimator* animator = _animator.Get(); animator != nullptr && !_subscribed) {
		animator->OnDsiappearenced.Add(this, &BoxRemover::OnDisappearedHandler);
		// Set only when there was an animator to subscribe to, so OnDisable removes just what was
		// added.
		_subscribed = true;
	}
}

void BoxRemover::OnDisable()
{
	if (BoxAnimator* animator = _animator.Get(); animator != nullptr && _subscribed)
		animator->OnDsiappearenced.Remove(this, &BoxRemover::OnDisappearedHandler);
	// Cleared even if the animator is gone by now, so that a later enable can subscribe again.
	_subscribed = false;
}

void BoxRemover::OnDisappearedHandler()
{
	engine::Log::Info("Destroy Box");
	StartRoutine(DestroyLater(runtime(), gameObject()));
}

}
