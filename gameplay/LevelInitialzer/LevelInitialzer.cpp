/*
 * Builds a level from its data in a coroutine that nobody awaits. InitializeLevel turns its
 * arguments into things that can outlive the call, a shared copy of the data and checked
 * references to the parents, and starts Build. Build may pause on the popup, then starts the
 * factory's creations and last hands over the bus records.
 */
#include "gameplay/LevelInitialzer/LevelInitialzer.h"

#include "gameplay/Bus/BusQueue/Interfaces/IBusQueueCountController.h"
#include "gameplay/Data/LevelData.h"
#include "gameplay/Factories/IGameFactory.h"
#include "framework/Popup/IPopupService.h"
#include "framework/Popup/InfoPopup.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"

namespace Kestrane::GameLogic {

void LevelInitialzer::Construct(IGameFactory& gameFactory, IBusQueueCountController& busQueueCountController,
	Infastructure::IPopupService& popupSerivce)
{
	_gameFactory = &gameFactory;
	_busQueueCountController = &busQueueCountController;
	_popUpSerivce = &popupSerivce;
}

void LevelInitialzer::InjectDependencies(engine::DiContainer& container) { container.Invoke(this, &LevelInitialzer::Construct); }

void LevelInitialzer::InitializeLevel(const Data::LevelData& levelData, engine::Transform* animalParent, engine::Transform* busParent)
{
	// Copied because the caller's data may be gone before Build ends: LevelBehaviour drops its
	// state machine, and the state with it, when Awake returns.
	auto level = std::make_shared<const Data::LevelData>(levelData);
	// A Ref can be tested after the wait, where a raw Transform pointer would dangle if the parent
	// had been destroyed. A null parent gives an empty Ref.
	auto parentRef = [](engine::Transform* parent) {
		return engine::Ref<engine::GameObject>(parent != nullptr ? &parent->gameObject() : nullptr);
	};
	Build(std::move(level), parentRef(animalParent), parentRef(busParent)).Forget();
}

engine::Task<void> LevelInitialzer::Build(std::shared_ptr<const Data::LevelData> levelData,
	engine::Ref<engine::GameObject> animalParent, engine::Ref<engine::GameObject> busParent)
{
	// Taken before the wait, so that the code after it can tell whether this object still exists
	// before touching a member.
	engine::Ref<LevelInitialzer> self(this);
	if (levelData->IsHardLevel) {
		engine::Ref<Infastructure::InfoPopup> popup = co_await _popUpSerivce->ShowPopupAsync<Infastructure::InfoPopup>(
			Infastructure::POPUP::PopupInfo, Infastructure::PopupShow::SHOW_OVER, {});
		if (!self)
			co_return;
		// The message is a courtesy: without it the level is built all the same.
		if (Infastructure::InfoPopup* info = popup.Get())
			info->ShowInfo(Infastructure::InfoPopupState::Important, "HARD LEVEL");
		else
			engine::Log::Error("The \"HARD LEVEL\" message could not be shown; the level is built without it");
	}
	// Looked up only after the wait. A parent that was never given and one destroyed meanwhile
	// both come back null, and a new root object replaces it.
	engine::GameObject* animals = animalParent.Get();
	if (animals == nullptr)
		animals = &_runtime.CreateGameObject("Animals");
	engine::GameObject* busses = busParent.Get();
	if (busses == nullptr)
		busses = &_runtime.CreateGameObject("Busses");
	// The creations are started in record order but not awaited, so they may finish in another
	// order, and one that fails does not hold up the rest.
	for (const Data::AnimalSpawnData& record : levelData->AnimalSpawnData())
		_gameFactory->CreateAnimal(record, &animals->transform()).Forget();
	for (const Data::LittleHouseSpawnData& record : levelData->LittleHouseSpawnData())
		_gameFactory->CreateLittleHouse(record, &animals->transform()).Forget();
	for (const Data::ConveyerSpawnData& record : levelData->ConveyerSpawnData())
		_gameFactory->CreateConveyer(record, &animals->transform()).Forget();
	_busQueueCountController->SetSpawnData(levelData->BusSpawnData(), &busses->transform());
}

}
