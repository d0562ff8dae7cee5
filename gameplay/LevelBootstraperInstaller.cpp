/*
 * Binds the services of a level into the container. Objects that already stand in the scene are
 * bound as instances, plain services as singles, and the animal storage and the saucer through
 * factories that instantiate a template on demand. The scene's fields must be filled before
 * InstallBindings runs, since it dereferences them directly.
 */
#include "gameplay/LevelBootstraperInstaller.h"

#include "gameplay/Animal/Placing/Placer.h"
#include "gameplay/Animal/Utils/AnimalIsFreeChecking.h"
#include "gameplay/Box/BoxRemovingService.h"
#include "gameplay/Boosters/OpenExtraSpaceBooster.h"
#include "gameplay/Boosters/ReturnToInitPointBooster.h"
#include "gameplay/Boosters/UFOBooster.h"
#include "gameplay/Bus/BusQueue/BusQueue.h"
#include "gameplay/Bus/BusQueue/BusQueueCountController.h"
#include "gameplay/Data/DesignElementReferences.h"
#include "gameplay/Data/IdentifiersGOPath.h"
#include "gameplay/EscapeAnimalStorage.h"
#include "gameplay/Factories/GameFactory.h"
#include "gameplay/LevelInitialzer/LevelInitialzer.h"
#include "gameplay/LevelWinLose/LevelStateChanger.h"
#include "gameplay/PuzzleZone.h"
#include "gameplay/ReviveService.h"
#include "gameplay/UFO/UFOController.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/paths/BezierPath.h"

namespace Kestrane::GameLogic {

namespace {

// A scene object bound as a service: the scene owns it, the container only points at it.
template <class T>
std::shared_ptr<T> Borrowed(T* object)
{
	// The aliasing constructor with an empty owner gives a pointer with use count 0, so dropping
	// the last copy deletes nothing. A null object stays a null pointer.
	return std::shared_ptr<T>(std::shared_ptr<T>{}, object);
}

// Instantiates the template, injects the whole new object and returns its component of type T. The
// result is null when the template is not valid, which is logged, or when the object has no such
// component, which is not.
template <class T>
T* InstantiateFrom(engine::Runtime& runtime, const engine::Template& source, engine::DiContainer& container)
{
	if (!source.IsValid()) {
		engine::Log::Error("The level scene has no template for " + engine::ReadableTypeName(typeid(T)));
		return nullptr;
	}
	engine::GameObject& object = runtime.Instantiate(source);
	container.InjectGameObject(object);
	return object.TryGetComponent<T>();
}

}

void LevelBootstraperInstaller::InstallBindings(engine::DiContainer& container)
{
	engine::Runtime& runtime = this->runtime();
	// Copied to a local so that the factory captures the template by value and does not need this
	// component when it runs.
	const engine::Template storage = escapeAnimalStorage;
	container.BindFactory<EscapeAnimalStorage, IEscapeAnimalStorage>([&runtime, storage](engine::DiContainer& scope) {
		return Borrowed(InstantiateFrom<EscapeAnimalStorage>(runtime, storage, scope));
	});
	container.BindSingle<ReviveService, IReviveService>();
	container.BindInstance<IPlacer>(*placer);
	container.BindInstance<engine::BezierPath>(*path);
	container.BindInstance<Data::IdentifiersGOPath>(*identificatorGOPathData);
	container.BindInstance<Data::DesignElementReferences>(*designElementReferences);
	container.BindInstance<IPuzzleZone>(*_puzzleZone);
	container.BindSingle<GameFactory, IGameFactory>();
	container.BindSingle<LevelStateChanger, ILevelStateChanger>();
	container.BindInstance<IBusQueue>(*busQueue);
	container.BindSingle<BusQueueCountController, IBusQueueCountController>();
	container.BindSingle<LevelInitialzer, ILevelInitializer>();
	container.BindSingle<AnimalIsFreeChecking, IAnimalIsFreeChecking>();
	// The first type is the implementation and the rest are what it is bound as; naming the class
	// twice makes it resolvable by its own type besides the interface. The boosters below do the
	// same.
	container.BindSingle<BoxRemovingService, BoxRemovingService, IBoxRemovingService>();
	// The boosters in booster-index order: users that take them all get this order.
	container.BindSingle<ReturnToInitPointBooster, IBooster, ReturnToInitPointBooster>();
	container.BindSingle<OpenExtraSpaceBooster, IBooster, OpenExtraSpaceBooster>();
	container.BindSingle<UFOBooster, IBooster, UFOBooster>();
	// Inside this class the plain name UFOController means the template field, which is why the
	// type is written with its namespace below.
	const engine::Template saucer = UFOController;
	container.BindFactory<GameLogic::UFOController, IUFOController>(
		[&runtime, saucer](engine::DiContainer& scope) {
			return Borrowed(InstantiateFrom<GameLogic::UFOController>(runtime, saucer, scope));
		},
		true);
}

}
