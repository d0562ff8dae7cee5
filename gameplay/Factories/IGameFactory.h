#pragma once
#include "engine/Event.h"
#include "engine/Task.h"

namespace engine {
class Transform;
}

namespace Kestrane::Data {
struct AnimalSpawnData;
struct BusSpawnData;
struct ConveyerSpawnData;
struct LittleHouseSpawnData;
}

namespace Kestrane::GameLogic {

class AnimalFacade;
class BusFacade;
class ConveyerController;
class LittleHouseController;

/// The level's single maker of level objects: each creation loads the template, instantiates it at the
/// record's pose, prepares it, injects it, announces it and logs it. A creation that cannot be made logs
/// an error and completes with null, announcing nothing.
class IGameFactory {
public:
	virtual ~IGameFactory() = default;
	[[nodiscard]] virtual engine::Event<BusFacade&>& OnBusCreated() = 0;
	[[nodiscard]] virtual engine::Event<AnimalFacade&>& OnAnimalCreated() = 0;
	[[nodiscard]] virtual engine::Event<LittleHouseController&>& OnLittleHouseControllerCreated() = 0;
	[[nodiscard]] virtual engine::Event<ConveyerController&>& OnConveyerControllerCreated() = 0;
	virtual engine::Task<LittleHouseController*> CreateLittleHouse(Data::LittleHouseSpawnData data, engine::Transform* parent) = 0;
	virtual engine::Task<AnimalFacade*> CreateAnimal(Data::AnimalSpawnData data, engine::Transform* parent) = 0;
	virtual engine::Task<BusFacade*> CreateBusAsync(Data::BusSpawnData data, engine::Transform* parent) = 0;
	virtual engine::Task<ConveyerController*> CreateConveyer(Data::ConveyerSpawnData conveyer, engine::Transform* animalParent) = 0;
};

}
