/*
 * Moves an animal by switching one current strategy, _animalMovementLogic, between a direction, a
 * path and a points mover; null means no move. FixedUpdate ticks the current one while Update
 * watches for the waiting place. SetTarget has to come before TryMoveByPathToPlace, and at the end
 * of the path OnDestinationReached switches to a straight leg onto the place. MoveToInitPoint and
 * TeleportToInitPoint bring the animal home, and both report through ReturnedToInitPoint. While
 * _isDestinationReached is set, both updates do nothing; SetTarget and ResetTarget clear it.
 */
#include "gameplay/Animal/MovementLogic/AnimalMovementInPuzzleZone.h"

#include "gameplay/Animal/Animation/AnimalAnimatorHandler.h"
#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Extension/Vector3Extension.h"
#include "gameplay/Movement/DirectionMovementLogic.h"
#include "gameplay/Movement/PathMovementLogic.h"
#include "gameplay/Movement/PointsMovementLogic.h"
#include "framework/Infrastracture/Pools/ParticleEffect.h"

#include "engine/render/ParticleSystem.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/paths/BezierPath.h"
#include "engine/physics/Rigidbody.h"

namespace Kestrane::GameLogic {

AnimalMovementInPuzzleZone::AnimalMovementInPuzzleZone(
	Settings settings, engine::Rigidbody* rigidbody, AnimalFacade* animalFacade)
	: _settings(settings), _rigidbody(rigidbody), _animalFacade(animalFacade)
{
}

AnimalMovementInPuzzleZone::~AnimalMovementInPuzzleZone() = default;

void AnimalMovementInPuzzleZone::Awake()
{
	// The pose at Awake is the home pose; SetInitPoint can move the point later, but the rotation
	// stays.
	InitPoint = transform().position();
	_initRotation = transform().rotation();
}

void AnimalMovementInPuzzleZone::Construct(engine::BezierPath& pathCreator)
{
	// Stored first, because the path mover is handed this ref when it is built.
	_pathCreator = engine::Ref<engine::BezierPath>(&pathCreator);
	TryInitMovement();
}

void AnimalMovementInPuzzleZone::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &AnimalMovementInPuzzleZone::Construct);
}

// Replaces all three movers, so the current move and the home subscription, which belonged to the
// old ones, are reset too. The move methods go through TryInitMovement, which builds only once.
void AnimalMovementInPuzzleZone::InitMovement()
{
	_directionMovement = std::make_unique<DirectionMovementLogic>(_settings.speed, _rigidbody);
	_pointsMovement = std::make_unique<PointsMovementLogic>(_settings.speed, _settings.angularSpeed, _rigidbody);
	// With the default settings the path is walked at 5 * 1.6 = 8, the other legs at 5.
	_pathMovement = std::make_unique<PathMovementLogic>(
		_pathCreator, _settings.speed * _settings.speedModificatorForPathMovement, _settings.angularSpeed, _rigidbody);
	_isMoveInitted = true;
	_animalMovementLogic = nullptr;
	_pathMovement->DestinationReached().Add(this, &AnimalMovementInPuzzleZone::OnDestinationReached);
	_initPointSubscribed = false;
}

void AnimalMovementInPuzzleZone::TryInitMovement()
{
	if (!_isMoveInitted)
		InitMovement();
}

engine::Transform* AnimalMovementInPuzzleZone::Target() const
{
	engine::GameObject* target = _target.Get();
	return target != nullptr ? &target->transform() : nullptr;
}

void AnimalMovementInPuzzleZone::SetTarget(engine::Transform* target)
{
	// Held as a Ref to the game object, so a place destroyed during the walk reads as null from
	// Target().
	_target = engine::Ref<engine::GameObject>(target != nullptr ? &target->gameObject() : nullptr);
	_isDestinationReached = false;
}

void AnimalMovementInPuzzleZone::ResetTarget()
{
	// Read before the reset, because listeners are told which place was given up; it is null if
	// there was none.
	engine::Transform* previous = Target();
	_isDestinationReached = false;
	_target.Reset();
	TargetResseted.Raise(previous);
}

void AnimalMovementInPuzzleZone::MoveFowrad()
{
	TryInitMovement();
	SetIdle(false);
	_walkingBack = false;
	engine::Rigidbody* body = _rigidbody.Get();
	_directionMovement->SetDirection(body != nullptr ? body->rotation() * engine::math::Forward : transform().forward());
	_animalMovementLogic = _directionMovement.get();
}

bool AnimalMovementInPuzzleZone::TryMoveByPathToPlace()
{
	engine::Transform* target = Target();
	// Nothing has been changed yet at this point, so after a false the current move goes on as
	// before.
	if (target == nullptr) {
		engine::Log::Error("Please set a place");
		return false;
	}
	TryInitMovement();
	SetIdle(false);
	_isMovingByPath = true;
	_walkingBack = false;
	_pathMovement->InitMovement(target->position());
	_animalMovementLogic = _pathMovement.get();
	return true;
}

void AnimalMovementInPuzzleZone::MoveToInitPoint()
{
	TryInitMovement();
	SetIdle(true);
	_pointsMovement->SetPath(std::vector<engine::Vector3>{InitPoint});
	_animalMovementLogic = _pointsMovement.get();
	_walkingBack = true;
	// A second call before arrival finds the first subscription still there; removing it keeps one
	// arrival from being handled twice.
	if (_initPointSubscribed)
		_pointsMovement->DestinationReached().Remove(this, &AnimalMovementInPuzzleZone::OnInitPointReachedHandler);
	_pointsMovement->DestinationReached().Add(this, &AnimalMovementInPuzzleZone::OnInitPointReachedHandler);
	_initPointSubscribed = true;
}

void AnimalMovementInPuzzleZone::OnInitPointReachedHandler()
{
	// The points mover also does the last leg onto a place, so this handler comes off, or that
	// arrival would count as a return home.
	_pointsMovement->DestinationReached().Remove(this, &AnimalMovementInPuzzleZone::OnInitPointReachedHandler);
	_initPointSubscribed = false;
	_walkingBack = false;
	// Cleared before the event, so listeners already see HasMove() as false and can start a new
	// move from it.
	_animalMovementLogic = nullptr;
	if (_animalFacade != nullptr)
		ReturnedToInitPoint.Raise(*_animalFacade);
}

// Raises the same event as a finished walk, within the call, so listeners don't have to tell the
// two apart.
void AnimalMovementInPuzzleZone::TeleportToInitPoint()
{
	if (_animalFacade != nullptr)
		if (Infastructure::ParticleEffect* trail = _animalFacade->TrailEffect(); trail != nullptr && trail->enabled())
			trail->StopFor(0.1F);
	if (engine::Rigidbody* body = _rigidbody.Get()) {
		body->SetPosition(InitPoint);
		body->SetRotation(_initRotation);
	}
	if (_animalFacade != nullptr)
		ReturnedToInitPoint.Raise(*_animalFacade);
}

// A pause, not an end: the mover stays current, so HasMove() and IsMovingForward() keep their
// answers. StopForSeat drops it as well.
void AnimalMovementInPuzzleZone::StopMoving()
{
	SetIdle(true);
	if (_animalMovementLogic != nullptr)
		_animalMovementLogic->Stop();
}

void AnimalMovementInPuzzleZone::StopForSeat()
{
	StopMoving();
	_animalMovementLogic = nullptr;
	_walkingBack = false;
	// The flag switches off both updates, even though _target is still set.
	_isDestinationReached = true;
}

bool AnimalMovementInPuzzleZone::IsMovingForward() const
{
	// The null test is needed before the movers are built: both pointers are null then and would
	// compare equal.
	return _animalMovementLogic != nullptr && _animalMovementLogic == _directionMovement.get();
}

bool AnimalMovementInPuzzleZone::IsOnInitPosition() const
{
	const engine::Rigidbody* body = _rigidbody.Get();
	// The movement sits at the body's position; the body's read includes a move landing next step.
	const engine::Vector3 position = body != nullptr ? body->position() : transform().position();
	return Vector3Extension::IsCloseTo(position, InitPoint);
}

float AnimalMovementInPuzzleZone::Speed() const
{
	const engine::Rigidbody* body = _rigidbody.Get();
	return body != nullptr ? engine::math::Magnitude(body->velocity()) : 0.0F;
}

void AnimalMovementInPuzzleZone::OnDisable() { SetIdle(true); }

void AnimalMovementInPuzzleZone::OnDestroy()
{
	if (_pathMovement)
		_pathMovement->DestinationReached().Remove(this, &AnimalMovementInPuzzleZone::OnDestinationReached);
	if (_pointsMovement && _initPointSubscribed)
		_pointsMovement->DestinationReached().Remove(this, &AnimalMovementInPuzzleZone::OnInitPointReachedHandler);
}

void AnimalMovementInPuzzleZone::FixedUpdate()
{
	if (!_isDestinationReached && _animalMovementLogic != nullptr)
		_animalMovementLogic->MoveTick();
}

void AnimalMovementInPuzzleZone::Update()
{
	engine::Transform* target = Target();
	if (_isDestinationReached || target == nullptr)
		return;
	engine::Rigidbody* body = _rigidbody.Get();
	const engine::Vector3 position = body != nullptr ? body->position() : transform().position();
	// Distance alone decides, whichever mover is current, so the animal can arrive before its
	// mover has finished.
	if (!Vector3Extension::IsCloseTo(position, target->position()))
		return;
	if (body != nullptr)
		body->SetRotation(engine::math::Identity);
	// Listeners run before the flag and the mover change, so IsDestinationReached() is still false
	// during the event.
	TargetReached.Raise();
	_isDestinationReached = true;
	SetIdle(true);
	_animalMovementLogic = nullptr;
	_walkingBack = false;
}

// The path is done, and the points mover takes over for a straight leg to the place's current
// position. Update, not that mover's own end event, decides when the place is reached.
void AnimalMovementInPuzzleZone::OnDestinationReached()
{
	TryInitMovement();
	engine::Transform* target = Target();
	if (target == nullptr)
		return;
	_pointsMovement->SetPath(std::vector<engine::Vector3>{target->position()});
	_animalMovementLogic = _pointsMovement.get();
	_pointsMovement->SetApplyRotation(true);
}

void AnimalMovementInPuzzleZone::SetIdle(bool idle)
{
	if (_animalFacade != nullptr)
		if (AnimalAnimatorHandler* animator = _animalFacade->Animator())
			animator->SetIsIdle(idle);
}

}
