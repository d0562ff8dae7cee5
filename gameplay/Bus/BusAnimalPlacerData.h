#pragma once
#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
}

namespace Kestrane::GameLogic {

class AnimalFacade;

/// One seat of a bus: where the animal is put, the door point it walks in through, and who claimed it.
/// A seat is claimed the moment an animal is sent to it and is never released.
class BusAnimalPlacerData final {
public:
	BusAnimalPlacerData(engine::Transform* transform, engine::Transform* enterPoint)
		: _transform(transform), _enterPoint(enterPoint)
	{
	}
	BusAnimalPlacerData(const BusAnimalPlacerData&) = delete;
	BusAnimalPlacerData& operator=(const BusAnimalPlacerData&) = delete;

	[[nodiscard]] engine::Transform* Transform() const { return _transform; }
	[[nodiscard]] engine::Transform* EnterPoint() const { return _enterPoint; }
	[[nodiscard]] AnimalFacade* Occupied() const { return _occupied.Get(); }
	/// Free while nobody claimed it, or the claimer no longer exists.
	[[nodiscard]] bool IsFree() const { return !_occupied.Alive(); }

	/// Claims the seat and walks the animal in through the door point.
	void SetOnSpace(AnimalFacade& occupied);
	/// Claims the seat and puts the animal on it at once.
	void TeleportAnimalOnPlace(AnimalFacade& occupied);
	void OnDestinationReached(AnimalFacade& obj);

	engine::Event<BusAnimalPlacerData&> AnimalOnPlace;

private:
	engine::Transform* _transform;
	engine::Transform* _enterPoint;
	engine::Ref<AnimalFacade> _occupied;
	engine::Connection _arrival;
};

}
