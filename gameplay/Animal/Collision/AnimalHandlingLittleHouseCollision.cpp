/*
 * Answers a contact with a little house by playing the damage reaction, dropping the animal's
 * target and starting the walk back to its init point. The contact arrives as an event of the
 * collision handler, subscribed to while this component is enabled.
 */
#include "gameplay/Animal/Collision/AnimalHandlingLittleHouseCollision.h"

#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/Collision/AnimalCollisionHandler.h"
#include "gameplay/Animal/Collision/AnimalHitEffects.h"
#include "gameplay/Animal/MovementLogic/AnimalMovementInPuzzleZone.h"
#include "framework/Infrastracture/Pools/IEffectPool.h"

#include "engine/DiContainer.h"

namespace Kestrane::GameLogic {

void AnimalHandlingLittleHouseCollision::Constrcut(Infastructure::IEffectPool& effectPool) { _effectPool = &effectPool; }

void AnimalHandlingLittleHouseCollision::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &AnimalHandlingLittleHouseCollision::Constrcut);
}

void AnimalHandlingLittleHouseCollision::OnEnable()
{
	// The event is skipped when the facade or collision handler is missing, so the handler relies
	// on _facade being set.
	if (_facade != nullptr && _facade->CollisionHandler() != nullptr)
		_facade->CollisionHandler()->OnLittleHouseCollided.Add(
			this, &AnimalHandlingLittleHouseCollision::OnLittleHouseCollidedHandler);
}

void AnimalHandlingLittleHouseCollision::OnDisable()
{
	if (_facade != nullptr && _facade->CollisionHandler() != nullptr)
		_facade->CollisionHandler()->OnLittleHouseCollided.Remove(
			this, &AnimalHandlingLittleHouseCollision::OnLittleHouseCollidedHandler);
}

void AnimalHandlingLittleHouseCollision::OnLittleHouseCollidedHandler()
{
	// The pool is null until injection has run; the damage pose still plays then, only without its
	// effect.
	AnimalHitEffects::PlayDamage(*_facade, _effectPool);
	// The old target is dropped before the walk back begins, and both calls need the facade to
	// have a movement component.
	_facade->MovementInPuzzleZone()->ResetTarget();
	_facade->MovementInPuzzleZone()->MoveToInitPoint();
}

}
