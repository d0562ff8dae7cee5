/*
 * Resolves a bump between two animals from this animal's side. The contact event first passes a
 * few filters, then this animal's own speed picks the role: moving means attacking, standing means
 * being hurt. The attacker pauses or walks back to its init point, while the hurt one only shows
 * its reaction. Subscriptions last from OnEnable to OnDisable, and the effect pool and audio
 * service come in through injection.
 */
#include "gameplay/Animal/Collision/AnimalHandlingAnimalCollision.h"

#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/Collision/AnimalCollisionHandler.h"
#include "gameplay/Animal/Collision/AnimalHandlingPuzzleZoneCollision.h"
#include "gameplay/Animal/Collision/AnimalHitEffects.h"
#include "gameplay/Animal/MovementLogic/AnimalMovementInPuzzleZone.h"
#include "gameplay/Bubble/AnimalBubble.h"
#include "framework/Audio/AudioService.h"
#include "framework/Infrastracture/Pools/IEffectPool.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/RoutineWaits.h"

namespace Kestrane::GameLogic {

namespace {

// The attacker stops for a moment and walks on, unless it has left the zone or was sent another way.
engine::Routine PauseAndWalkOn(AnimalMovementInPuzzleZone* movement, AnimalHandlingPuzzleZoneCollision* zone)
{
	movement->StopMoving();
	co_await engine::WaitForSeconds(AnimalHandlingAnimalCollision::PauseSeconds);
	// Both conditions are read after the wait, so whatever changed during that second counts. A
	// missing zone component is treated as still being inside.
	if ((zone == nullptr || !zone->IsOutOfPuzzleZone()) && movement->IsMovingForward())
		movement->MoveFowrad();
}

}

AnimalHandlingAnimalCollision::AnimalHandlingAnimalCollision(
	AnimalFacade* facade, AnimalHandlingPuzzleZoneCollision* animalHandlingPuzzleZoneCollision)
	: _facade(facade), _animalHandlingPuzzleZoneCollision(animalHandlingPuzzleZoneCollision)
{
}

void AnimalHandlingAnimalCollision::Construct(Infastructure::IEffectPool& effectPool, Audio::AudioService& audioService)
{
	_effectPool = &effectPool;
	_audioService = engine::Ref<Audio::AudioService>(&audioService);
}

void AnimalHandlingAnimalCollision::InjectDependencies(engine::DiContainer& container)
{
	// The container supplies the arguments of Construct; until then the pool and the audio
	// reference are empty.
	container.Invoke(this, &AnimalHandlingAnimalCollision::Construct);
}

void AnimalHandlingAnimalCollision::OnEnable()
{
	// Without a facade or collision handler nothing is subscribed, which is why the handler can
	// use _facade unchecked when the event calls it.
	if (_facade != nullptr && _facade->CollisionHandler() != nullptr)
		_facade->CollisionHandler()->OnAnimalCollided.Add(this, &AnimalHandlingAnimalCollision::OnAnimalCollidedHandler);
}

void AnimalHandlingAnimalCollision::OnDisable()
{
	if (_facade != nullptr && _facade->CollisionHandler() != nullptr)
		_facade->CollisionHandler()->OnAnimalCollided.Remove(this, &AnimalHandlingAnimalCollision::OnAnimalCollidedHandler);
}

void AnimalHandlingAnimalCollision::OnAnimalCollidedHandler(AnimalFacade& other)
{
	const AnimalMovementInPuzzleZone* otherMovement = other.MovementInPuzzleZone();
	const AnimalHandlingPuzzleZoneCollision* otherZone = other.HandlingPuzzleZoneCollision();
	// An animal that has already reached its destination causes no reaction in this one.
	if (otherMovement != nullptr && otherMovement->IsDestinationReached())
		return;
	// With the switch on, only animals known to be out of the zone still count. One without a zone
	// component is treated as inside and ignored.
	if (_stopCollisionWithAnimalInZone && (otherZone == nullptr || !otherZone->IsOutOfPuzzleZone()))
		return;
	// Once out of the zone this animal no longer reacts, whatever the other one does in its own
	// handler.
	if (_animalHandlingPuzzleZoneCollision != nullptr && _animalHandlingPuzzleZoneCollision->IsOutOfPuzzleZone())
		return;
	// Each side looks only at its own speed, so two moving animals that both get this far both
	// attack. A speed of exactly 0 counts as standing.
	if (_facade->MovementInPuzzleZone()->Speed() > 0.0F)
		Attack(other);
	else
		BeAttacked(other);
}

void AnimalHandlingAnimalCollision::Attack(AnimalFacade& other)
{
	engine::Log::Info(_facade->gameObject().name() + " attack " + other.gameObject().name());
	AnimalHitEffects::PlayAttack(*_facade, _effectPool);
	AnimalMovementInPuzzleZone* movement = _facade->MovementInPuzzleZone();
	// If the other animal is walking by path, this one just waits PauseSeconds and may then go on.
	// Otherwise it gives up its target and returns to its init point.
	if (other.MovementInPuzzleZone() != nullptr && other.MovementInPuzzleZone()->IsMovingByPath()) {
		StartRoutine(PauseAndWalkOn(movement, _animalHandlingPuzzleZoneCollision));
	} else {
		movement->ResetTarget();
		movement->MoveToInitPoint();
	}
	if (AnimalBubble* bubble = _facade->AnimalBubble()) {
		bubble->SetSprite(Emotion::Sad);
		bubble->Show(true);
	}
	// Only the attacking side plays the sound, so a bump between a moving and a standing animal is
	// heard once.
	if (Audio::AudioService* audio = _audioService.Get())
		audio->Play("animal_hit");
}

// Shows the damage pose, its effect and a crying bubble, but leaves this animal's movement
// untouched.
void AnimalHandlingAnimalCollision::BeAttacked(AnimalFacade& other)
{
	engine::Log::Info(_facade->gameObject().name() + " was attackeck By " + other.gameObject().name());
	AnimalHitEffects::PlayDamage(*_facade, _effectPool);
	if (AnimalBubble* bubble = _facade->AnimalBubble()) {
		bubble->SetSprite(Emotion::Cry);
		bubble->Show(true);
	}
}

}
