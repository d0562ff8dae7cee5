/*
 * Declares the concrete factory behind IGameFactory. Creation is asynchronous: a caller gets a
 * task, and the object goes out through the matching event as well as through the task's result.
 * The container and the scene data arrive through Construct after the constructor, so injection
 * has to come before the first creation. The private Spawn is the shared step of loading and
 * instantiating, and the animal counter and the four events are the state that lasts between
 * creations.
 */
#pragma once
#include "gameplay/Factories/IGameFactory.h"

#include "engine/Catalogue.h"
#include "engine/DiContainer.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <memory>

namespace engine {
class DiContainer;
class GameObject;
class Runtime;
}

namespace Kestrane::Infastructure {
class IAssetProvider;
}

namespace Kestrane::Data {
class IdentifiersGOPath;
struct DesignElementReferences;
}

namespace Kestrane::GameLogic {

class BoxRemover;

/// Makes the level's animals (with their box when hidden), buses, little houses and conveyors. Every
/// object is prepared, then injected, then announced. Animals are numbered in the order their creations
/// finish, from 0, never reset.
class GameFactory final : public engine::Object, public IGameFactory {
public:
	using Dependencies = engine::Inject<engine::Runtime&>;
	// Only the runtime comes in here; the pointers set by Construct are still null when the
	// constructor returns.
	explicit GameFactory(engine::Runtime& runtime);

	void Construct(Infastructure::IAssetProvider& assetProvider, Data::IdentifiersGOPath& pathData,
		Data::DesignElementReferences& designElementReferences, engine::DiContainer& container);
	void InjectDependencies(engine::DiContainer& container);

	[[nodiscard]] engine::Event<BusFacade&>& OnBusCreated() override { return _onBusCreated; }
	[[nodiscard]] engine::Event<AnimalFacade&>& OnAnimalCreated() override { return _onAnimalCreated; }
	[[nodiscard]] engine::Event<LittleHouseController&>& OnLittleHouseControllerCreated() override
	{
		return _onLittleHouseControllerCreated;
	}
	[[nodiscard]] engine::Event<ConveyerController&>& OnConveyerControllerCreated() override
	{
		return _onConveyerControllerCreated;
	}
	engine::Task<LittleHouseController*> CreateLittleHouse(Data::LittleHouseSpawnData data, engine::Transform* parent) override;
	// The record is taken by value, so the task works on its own copy and the caller's record may
	// go away while the template loads.
	engine::Task<AnimalFacade*> CreateAnimal(Data::AnimalSpawnData data, engine::Transform* parent) override;
	engine::Task<BusFacade*> CreateBusAsync(Data::BusSpawnData data, engine::Transform* parent) override;
	engine::Task<ConveyerController*> CreateConveyer(Data::ConveyerSpawnData conveyer, engine::Transform* animalParent) override;
	// Not part of IGameFactory, so only code that holds the concrete factory can ask for a box
	// alone.
	engine::Task<BoxRemover*> CreateAnimalBox(engine::Vector3 position, engine::Quaternion quaternion, engine::Transform* parent);

	[[nodiscard]] int animalsCount() const { return _animalsCount; }

private:
	/// Loads a template and instantiates it at a pose under a parent that still exists; null on failure.
	engine::Task<engine::GameObject*> Spawn(engine::AssetReference reference, engine::Vector3 position,
		engine::Quaternion rotation, engine::Ref<engine::GameObject> parent, bool hadParent);

	engine::Runtime& _runtime;
	Infastructure::IAssetProvider* _assetProvider = nullptr;
	Data::IdentifiersGOPath* _pathData = nullptr;
	Data::DesignElementReferences* _designElementReferences = nullptr;
	engine::DiContainer* _container = nullptr;
	// Starts at 0 and is shared by all animal creations. Since numbers follow the finish, the
	// second record of a level gets number 0 if its creation finishes first.
	int _animalsCount = 0;
	engine::Event<BusFacade&> _onBusCreated;
	engine::Event<AnimalFacade&> _onAnimalCreated;
	engine::Event<LittleHouseController&> _onLittleHouseControllerCreated;
	engine::Event<ConveyerController&> _onConveyerControllerCreated;
};

}
