/*
 * Creates animals, buses, little houses and conveyers from templates as coroutines. Each creation
 * picks a template reference, awaits Spawn to load and instantiate it, finds the expected
 * component, injects the object, raises the created event and returns the component. Loading may
 * suspend, and the factory, the parent or the new object can be gone on resumption, so references
 * are taken before a wait and tested after it. A creation that cannot finish returns null and
 * raises no event.
 */
#include "gameplay/Factories/GameFactory.h"

#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/Hider/AnimalHider.h"
#include "gameplay/Animal/LittleHouse/LittleHouseController.h"
#include "gameplay/Box/BoxRemover.h"
#include "gameplay/Bus/BusFacade.h"
#include "gameplay/Conveyer/ConveyerController.h"
#include "gameplay/Data/AnimalSpawnData.h"
#include "gameplay/Data/BusSpawnData.h"
#include "gameplay/Data/ConveyerSpawnData.h"
#include "gameplay/Data/DesignElementReferences.h"
#include "gameplay/Data/IdentifiersGOPath.h"
#include "gameplay/Data/LittleHouseSpawnData.h"
#include "framework/Infrastracture/AssetsManagment/IAssetProvider.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Template.h"
#include "engine/Transform.h"

namespace Kestrane::GameLogic {

namespace {

// Turns the raw parent into a reference that can be tested after a wait; no parent gives an empty
// reference.
engine::Ref<engine::GameObject> ParentRef(engine::Transform* parent)
{
	return engine::Ref<engine::GameObject>(parent != nullptr ? &parent->gameObject() : nullptr);
}

void LogCreated(const char* what, const engine::GameObject& object)
{
	engine::Log::Info(std::string("Created ") + what + ": " + object.name() + " on position :" +
		engine::math::ToString(object.transform().position()));
}

}

GameFactory::GameFactory(engine::Runtime& runtime) : _runtime(runtime) {}

// The create methods use these pointers without a null test, so injection must come before the
// first creation. Only addresses are kept, so the four objects must stay alive as long as the
// factory uses them.
void GameFactory::Construct(Infastructure::IAssetProvider& assetProvider, Data::IdentifiersGOPath& pathData,
	Data::DesignElementReferences& designElementReferences, engine::DiContainer& container)
{
	_assetProvider = &assetProvider;
	_pathData = &pathData;
	_designElementReferences = &designElementReferences;
	_container = &container;
}

void GameFactory::InjectDependencies(engine::DiContainer& container) { container.Invoke(this, &GameFactory::Construct); }

// An empty parent reference can mean that no parent was wanted or that it was destroyed during the
// load; hadParent tells the two apart. The arguments are taken by value because the coroutine
// outlives the call expression, and a reference to a caller's temporary could dangle after the
// wait.
engine::Task<engine::GameObject*> GameFactory::Spawn(engine::AssetReference reference, engine::Vector3 position,
	engine::Quaternion rotation, engine::Ref<engine::GameObject> parent, bool hadParent)
{
	engine::Ref<GameFactory> self(this);
	const engine::Template* source = co_await _assetProvider->Load(reference);
	// The factory is tested first because no member may be touched once it is gone. A parent that
	// vanished cancels the creation without an error, so the object does not turn up at the
	// scene's root; only a failed load is logged.
	if (!self || source == nullptr || (hadParent && !parent)) {
		if (self && source == nullptr)
			engine::Log::Error("The template \"" + reference.key + "\" could not be loaded; nothing is created");
		co_return nullptr;
	}
	engine::Transform* parentTransform = hadParent ? &parent->transform() : nullptr;
	engine::GameObject* made = &_runtime.Instantiate(*source, position, rotation, parentTransform);
	co_return made;
}

engine::Task<AnimalFacade*> GameFactory::CreateAnimal(Data::AnimalSpawnData data, engine::Transform* parent)
{
	engine::Ref<GameFactory> self(this);
	const auto reference = _pathData->GetAnimalGOPath(data.PlaceIdentifier);
	if (!reference) {
		engine::Log::Error("No animal template for " + data.PlaceIdentifier.ToString() +
			" in the animal template table; the animal is not created");
		co_return nullptr;
	}
	// The raw parent is turned into a reference before the wait and is not used after it.
	engine::GameObject* object = co_await Spawn(*reference, data.Positon, data.Quaternion, ParentRef(parent), parent != nullptr);
	if (!self || object == nullptr)
		co_return nullptr;
	engine::Ref<engine::GameObject> animalObject(object);
	auto* animal = object->TryGetComponent<AnimalFacade>();
	if (animal == nullptr) {
		engine::Log::Error("The animal template \"" + reference->key + "\" has no AnimalFacade; it is removed");
		// Without the facade no caller could reach the object, so it is removed and not left in
		// the scene.
		_runtime.Destroy(*object);
		co_return nullptr;
	}
	// Boxing waits a second time, and the animal itself may be destroyed meanwhile; this reference
	// reveals that before the raw pointers are used again.
	engine::Ref<AnimalFacade> animalRef(animal);
	BoxRemover* box = nullptr;
	if (data.IsHiding) {
		// A hiding animal takes no part in physics or taps until it is boxed and injected.
		object->SetActive(false);
		// The box becomes a child of the animal at the animal's own position and rotation. If it
		// cannot be made the result is null and the animal is still created, so the hider can be
		// told to hide with no box.
		box = co_await CreateAnimalBox(object->transform().position(), object->transform().rotation(), &object->transform());
		if (!self || !animalRef)
			co_return nullptr;
	}
	// The hider gets its state before injection and before the created event, so listeners do not
	// meet an uninitialised hider.
	if (AnimalHider* hider = animal->Hider())
		hider->Init(data.IsHiding, box);
	// The running number is added to the object's name: with the counter at 4, "Cow" becomes
	// "Cow4" and the next animal gets 5. Animals that failed earlier use up no number.
	object->SetName(object->name() + std::to_string(_animalsCount));
	++_animalsCount;
	_container->InjectGameObject(*object);
	if (data.IsHiding)
		object->SetActive(true);
	_onAnimalCreated.Raise(*animal);
	LogCreated("animal", *object);
	co_return animal;
}

engine::Task<BoxRemover*> GameFactory::CreateAnimalBox(engine::Vector3 position, engine::Quaternion quaternion, engine::Transform* parent)
{
	engine::Ref<GameFactory> self(this);
	engine::GameObject* object =
		co_await Spawn(_designElementReferences->BoxAssetReference, position, quaternion, ParentRef(parent), parent != nullptr);
	if (!self || object == nullptr)
		co_return nullptr;
	BoxRemover* box = object->TryGetComponent<BoxRemover>();
	co_return box;
}

engine::Task<BusFacade*> GameFactory::CreateBusAsync(Data::BusSpawnData data, engine::Transform* parent)
{
	engine::Ref<GameFactory> self(this);
	// Read before the wait, so the bus stands where the parent was when the call was made, even if
	// the parent moves during the load. Without a parent it stands at the origin.
	const engine::Vector3 position = parent != nullptr ? parent->position() : engine::math::Zero;
	const auto reference = _pathData->GetBusGOPath(data.PlaceIdentifier);
	if (!reference) {
		engine::Log::Error("No bus template for " + data.PlaceIdentifier.ToString() +
			" in the bus template table; the bus is not created");
		co_return nullptr;
	}
	engine::GameObject* object = co_await Spawn(*reference, position, engine::math::Identity, ParentRef(parent), parent != nullptr);
	if (!self || object == nullptr)
		co_return nullptr;
	// The bus stands at the parent's position with the identity rotation, whatever the parent's rotation.
	object->transform().SetPositionAndRotation(position, engine::math::Identity);
	auto* bus = object->TryGetComponent<BusFacade>();
	if (bus == nullptr) {
		engine::Log::Error("The bus template \"" + reference->key + "\" has no BusFacade; it is removed");
		_runtime.Destroy(*object);
		co_return nullptr;
	}
	// Injection comes before the event, so listeners receive a bus that already has its
	// dependencies.
	_container->InjectGameObject(*object);
	_onBusCreated.Raise(*bus);
	LogCreated("bus", *object);
	co_return bus;
}

engine::Task<LittleHouseController*> GameFactory::CreateLittleHouse(Data::LittleHouseSpawnData data, engine::Transform* parent)
{
	engine::Ref<GameFactory> self(this);
	engine::GameObject* object = co_await Spawn(
		_designElementReferences->LittleHouseAssetReference, data.Position, data.Rotation, ParentRef(parent), parent != nullptr);
	if (!self || object == nullptr)
		co_return nullptr;
	auto* house = object->TryGetComponent<LittleHouseController>();
	if (house == nullptr) {
		engine::Log::Error("The little house template has no LittleHouseController; it is removed");
		_runtime.Destroy(*object);
		co_return nullptr;
	}
	// The identities are handed over before injection and the event, so code run by either already
	// finds the house's animals in release order.
	house->SetPlaceIdentifiers(data.PlaceIdentifiers);
	_container->InjectGameObject(*object);
	_onLittleHouseControllerCreated.Raise(*house);
	LogCreated("house", *object);
	co_return house;
}

engine::Task<ConveyerController*> GameFactory::CreateConveyer(Data::ConveyerSpawnData conveyer, engine::Transform* animalParent)
{
	engine::Ref<GameFactory> self(this);
	engine::GameObject* object = co_await Spawn(_designElementReferences->ConveyerAssetReference, conveyer.Position,
		conveyer.Quaternion, ParentRef(animalParent), animalParent != nullptr);
	if (!self || object == nullptr)
		co_return nullptr;
	auto* controller = object->TryGetComponent<ConveyerController>();
	if (controller == nullptr) {
		engine::Log::Error("The conveyer template has no ConveyerController; it is removed");
		_runtime.Destroy(*object);
		co_return nullptr;
	}
	// As with the house, the belt must know its animals before injection and before listeners hear
	// of it.
	controller->SetPlaceIdentifiers(conveyer.PlaceIdentifiers);
	_container->InjectGameObject(*object);
	_onConveyerControllerCreated.Raise(*controller);
	LogCreated("conveyer", *object);
	co_return controller;
}

}
