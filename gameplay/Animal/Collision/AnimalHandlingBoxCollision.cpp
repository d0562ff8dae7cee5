/*
 * Makes an animal that runs into a box play its attack reaction and walk back to its init point.
 * The box event is subscribed to only while the component is enabled, and the effect pool arrives
 * through injection.
 */
#include "gameplay/Animal/Collision/AnimalHandlingBoxCollision.h"

#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/Collision/AnimalCollisionHandler.h"
#include "gameplay/Animal/Collision/AnimalHitEffects.h"
#include "gameplay/Animal/Hider/AnimalHider.h"
#include "gameplay/Animal/MovementLogic/AnimalMovementInPuzzleZone.h"
#include "gameplay/Box/BoxRemover.h"
#include "framework/Infrastracture/Pools/IEffectPool.h"

#include "engine/DiContainer.h"

namespace Kestrane::GameLogic {

void AnimalHandlingBoxCollision::Construct(Infastructure::IEffectPool& effectPool) { _effectPool = &effectPool; }

void AnimalHandlingBoxCollision::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &AnimalHandlingBoxCollision::Construct);
}

void AnimalHandlingBoxCollision::OnEnable()
{
	// With no facade or collision handler there is no subscription, so the event cannot reach the
	// handler without a facade.
	if (_facade != nullptr && _facade->CollisionHandler() != nullptr)
		_facade->CollisionHandler()->OnBoxCollided.Add(this, &AnimalHandlingBoxCollision::OnBoxCollidedHandler);
}

void AnimalHandlingBoxCollision::OnDisable()
{
	if (_facade != nullptr && _facade->CollisionHandler() != nullptr)
		_facade->CollisionHandler()->OnBoxCollided.Remove(this, &AnimalHandlingBoxCollision::OnBoxCollidedHandler);
}

void AnimalHandlingBoxCollision::OnBoxCollidedHandler(BoxRemover& box)
{
	// Boxes are compared by address, so only the animal's own box is exempt. When Box() returns
	// null, nothing matches and every box sends the animal back.
	if (_facade->Hider() != nullptr && _facade->Hider()->Box() == &box)
		return;
	AnimalHitEffects::PlayAttack(*_facade, _effectPool);
	_facade->MovementInPuzzleZone()->ResetTarget();
	_facade->MovementInPuzzleZone()->MoveToInitPoint();
}

}
