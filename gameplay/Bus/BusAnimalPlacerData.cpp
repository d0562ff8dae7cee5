/*
 * Brings an animal to its seat, either on foot or at once. Both ways claim the seat first and end
 * in OnDestinationReached, which attaches the animal to the seat, stops its trail and raises
 * AnimalOnPlace.
 */
#include "gameplay/Bus/BusAnimalPlacerData.h"

#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/MovementLogic/AnimalMovementInPuzzleZone.h"
#include "gameplay/Animal/MovementLogic/AnimalMovementOutOfPuzzleZone.h"
#include "framework/Infrastracture/Pools/ParticleEffect.h"

#include "engine/render/ParticleSystem.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody.h"

#include <array>

namespace Kestrane::GameLogic {

void BusAnimalPlacerData::SetOnSpace(AnimalFacade& occupied)
{
	// The door comes first, then the seat. Both positions are copied here, so these points do not
	// follow a bus that moves later.
	const std::array<engine::Vector3, 2> points{_enterPoint->position(), _transform->position()};
	AnimalMovementOutOfPuzzleZone* movement = occupied.MovementOutOfPuzzleZone();
	movement->MoveByPoints(points);
	_occupied = engine::Ref<AnimalFacade>(&occupied);
	_arrival = movement->DestinationReached.Connect([this](AnimalFacade& animal) { OnDestinationReached(animal); });
}

void BusAnimalPlacerData::TeleportAnimalOnPlace(AnimalFacade& occupied)
{
	_occupied = engine::Ref<AnimalFacade>(&occupied);
	// A stored animal rides from here on: it never walks out of its bus.
	if (AnimalMovementInPuzzleZone* movement = occupied.MovementInPuzzleZone())
		movement->StopForSeat();
	engine::Transform& animal = occupied.transform();
	// The body and the transform are both set, so that neither keeps the old pose.
	if (auto* body = occupied.gameObject().TryGetComponent<engine::Rigidbody>()) {
		body->SetRotation(engine::math::Identity);
		body->SetPosition(_transform->position());
	}
	animal.SetRotation(engine::math::Identity);
	animal.SetPosition(_transform->position());
	// There is no walk to wait for, so the arrival is reported before this method returns.
	OnDestinationReached(occupied);
}

void BusAnimalPlacerData::OnDestinationReached(AnimalFacade& obj)
{
	// Without this, a later destination reached by the same animal would report the seat again.
	_arrival.Disconnect();
	if (AnimalFacade* occupied = _occupied.Get())
		occupied->transform().SetParent(_transform, true);
	if (obj.TrailEffect() != nullptr)
		obj.TrailEffect()->Stop();
	AnimalOnPlace.Raise(*this);
}

}
