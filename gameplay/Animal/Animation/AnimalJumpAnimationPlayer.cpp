/*
 * Makes an animal jump by chance after it leaves the puzzle zone. The zone exit rolls against
 * chanceToJump, a winning roll resets the timer, and the timer's completion plays the jump, while
 * reaching the target pauses the timer. Awake has to run before OnEnable and Update, since both
 * use the timer without a null check.
 */
#include "gameplay/Animal/Animation/AnimalJumpAnimationPlayer.h"

#include "gameplay/Animal/Animation/AnimalAnimatorHandler.h"
#include "gameplay/Animal/Collision/AnimalCollisionHandler.h"
#include "gameplay/Animal/MovementLogic/AnimalMovementInPuzzleZone.h"
#include "framework/Infrastracture/BetterTimer.h"

#include "engine/Random.h"
#include "engine/Runtime.h"

namespace Kestrane::GameLogic {

AnimalJumpAnimationPlayer::AnimalJumpAnimationPlayer(AnimalCollisionHandler* collisionHandler,
	AnimalMovementInPuzzleZone* animalMovement, AnimalAnimatorHandler* animator, Settings settings)
	: _collisionHandler(collisionHandler), _animalMovement(animalMovement), _animator(animator), _settings(settings)
{
}

// Defined where BetterTimer is a complete type, as the unique_ptr member requires.
AnimalJumpAnimationPlayer::~AnimalJumpAnimationPlayer() = default;

void AnimalJumpAnimationPlayer::Awake()
{
	// Built in Awake rather than Start, because OnEnable already subscribes to it.
	_betterTimer = std::make_unique<Infastructure::BetterTimer>(runtime(), _settings.timeToJump, _settings.offset, false, false);
}

void AnimalJumpAnimationPlayer::OnEnable()
{
	if (_animalMovement != nullptr)
		_animalMovement->TargetReached.Add(this, &AnimalJumpAnimationPlayer::OnPlaceReachedHandler);
	_betterTimer->Completed.Add(this, &AnimalJumpAnimationPlayer::OnTiimerCompletedHandler);
	if (_collisionHandler != nullptr)
		_collisionHandler->OnPuzzleZoneLeaved.Add(this, &AnimalJumpAnimationPlayer::OnPuzzleZoneLeavedHandler);
}

void AnimalJumpAnimationPlayer::OnDisable()
{
	if (_animalMovement != nullptr)
		_animalMovement->TargetReached.Remove(this, &AnimalJumpAnimationPlayer::OnPlaceReachedHandler);
	_betterTimer->Completed.Remove(this, &AnimalJumpAnimationPlayer::OnTiimerCompletedHandler);
	if (_collisionHandler != nullptr)
		_collisionHandler->OnPuzzleZoneLeaved.Remove(this, &AnimalJumpAnimationPlayer::OnPuzzleZoneLeavedHandler);
}

void AnimalJumpAnimationPlayer::Update() { _betterTimer->Tick(); }

void AnimalJumpAnimationPlayer::OnPuzzleZoneLeavedHandler()
{
	// Dropping the subscription on the first exit means later exits make no new roll until
	// OnEnable adds it again.
	_collisionHandler->OnPuzzleZoneLeaved.Remove(this, &AnimalJumpAnimationPlayer::OnPuzzleZoneLeavedHandler);
	// With the default chance of 0.25, a roll of 0.1 resets the timer and a roll of 0.6 leaves it
	// alone.
	if (runtime().random().Range(0.0F, 1.0F) < _settings.chanceToJump)
		_betterTimer->Reset();
}

// Arriving before the timer completes holds back the pending jump.
void AnimalJumpAnimationPlayer::OnPlaceReachedHandler() { _betterTimer->Pause(); }

void AnimalJumpAnimationPlayer::OnTiimerCompletedHandler()
{
	if (_animator != nullptr)
		_animator->PlayJumpAnimation();
}

}
