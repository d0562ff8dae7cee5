/*
 * Sorts trigger contacts of the animal's body into typed events by looking for known components on
 * the other object, so that subscribers need no lookup of their own. It also serves the body's
 * bounds and collision points, with fallbacks when a part is missing. The collider is cached in
 * Awake, and the bounds and the on/off switch depend on it.
 */
#include "gameplay/Animal/Collision/AnimalCollisionHandler.h"

#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Box/BoxRemover.h"
#include "gameplay/Conveyer/ConveyerController.h"
#include "gameplay/Animal/LittleHouse/LittleHouseController.h"
#include "gameplay/PuzzleZone.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace Kestrane::GameLogic {

namespace {

// The controller is looked for on the direct parent of the touched object, not on the object
// itself. An object without a parent gives null.
ConveyerController* ConveyerAbove(const engine::GameObject& object)
{
	const engine::Transform* parent = object.transform().parent();
	return parent == nullptr ? nullptr : parent->gameObject().TryGetComponent<ConveyerController>();
}

// A point that was not supplied is replaced by the animal's own position, so the three getters
// below return a usable place either way.
engine::Vector3 PositionOf(const engine::Transform* point, const engine::Transform& fallback)
{
	return point != nullptr ? point->position() : fallback.position();
}

}

AnimalCollisionHandler::AnimalCollisionHandler(
	engine::Transform* leftCollisionPoint, engine::Transform* rightCollisionPoint, engine::Transform* centerCollisionPoint)
	: _left(leftCollisionPoint), _right(rightCollisionPoint), _center(centerCollisionPoint)
{
}

void AnimalCollisionHandler::Awake() { _boxCollider = gameObject().TryGetComponent<engine::BoxCollider>(); }

engine::Vector3 AnimalCollisionHandler::LeftCollisionPosition() const { return PositionOf(_left, transform()); }
engine::Vector3 AnimalCollisionHandler::RightCollisionPoint() const { return PositionOf(_right, transform()); }
engine::Vector3 AnimalCollisionHandler::CenterCollisionPosition() const { return PositionOf(_center, transform()); }

engine::Vector3 AnimalCollisionHandler::Center() const
{
	return _boxCollider != nullptr ? _boxCollider->bounds().center : transform().position();
}

engine::Vector3 AnimalCollisionHandler::Extents() const
{
	// Without a collider the body counts as a point: zero extents around the transform position
	// that Center returns.
	return _boxCollider != nullptr ? _boxCollider->bounds().extents : engine::Vector3{0, 0, 0};
}

// The collider's enabled state is the only record of this switch. Without a collider this stays
// false and the setter does nothing.
bool AnimalCollisionHandler::StopHandleCollisions() const { return _boxCollider != nullptr && !_boxCollider->enabled(); }

void AnimalCollisionHandler::SetStopHandleCollisions(bool stop)
{
	if (_boxCollider != nullptr)
		_boxCollider->SetEnabled(!stop);
}

void AnimalCollisionHandler::OnTriggerExit(engine::Collider& other)
{
	engine::GameObject& object = other.gameObject();
	// A zone exit ends the handling here, so the same object is not tested for a conveyor as well.
	if (object.TryGetComponent<PuzzleZone>() != nullptr) {
		OnPuzzleZoneLeaved.Raise();
		return;
	}
	if (ConveyerController* conveyer = ConveyerAbove(object))
		OnConveyerExited.Raise(*conveyer);
}

void AnimalCollisionHandler::OnTriggerEnter(engine::Collider& other)
{
	engine::GameObject& object = other.gameObject();
	// This test stands apart from the chain below, so a house object that also matches there
	// raises two events.
	if (object.TryGetComponent<LittleHouseController>() != nullptr)
		OnLittleHouseCollided.Raise();
	// At most one of these three events is raised per contact, with animal tested before box and
	// box before conveyor.
	if (AnimalFacade* animal = object.TryGetComponent<AnimalFacade>())
		OnAnimalCollided.Raise(*animal);
	else if (BoxRemover* box = object.TryGetComponent<BoxRemover>())
		OnBoxCollided.Raise(*box);
	else if (ConveyerController* conveyer = ConveyerAbove(object))
		OnConveyerCollided.Raise(*conveyer);
}

}
