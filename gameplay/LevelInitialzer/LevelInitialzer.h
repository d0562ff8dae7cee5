#pragma once
#include "gameplay/LevelInitialzer/ILevelInitializer.h"

#include "engine/DiContainer.h"
#include "engine/Ref.h"
#include "engine/Task.h"

#include <memory>

namespace engine {
class GameObject;
class Runtime;
}

namespace Kestrane::Infastructure {
class IPopupService;
}

namespace Kestrane::GameLogic {

class IBusQueueCountController;
class IGameFactory;

/// The level build: the "HARD LEVEL" message first when the level is marked hard, then every animal,
/// little house and conveyor through the factory without waiting for them, then the bus list.
class LevelInitialzer final : public engine::Object, public ILevelInitializer {
public:
	using Dependencies = engine::Inject<engine::Runtime&>;
	explicit LevelInitialzer(engine::Runtime& runtime) : _runtime(runtime) {}

	void Construct(IGameFactory& gameFactory, IBusQueueCountController& busQueueCountController,
		Infastructure::IPopupService& popupSerivce);
	void InjectDependencies(engine::DiContainer& container);

	void InitializeLevel(const Data::LevelData& levelData, engine::Transform* animalParent, engine::Transform* busParent) override;

private:
	engine::Task<void> Build(std::shared_ptr<const Data::LevelData> levelData, engine::Ref<engine::GameObject> animalParent,
		engine::Ref<engine::GameObject> busParent);

	engine::Runtime& _runtime;
	IGameFactory* _gameFactory = nullptr;
	IBusQueueCountController* _busQueueCountController = nullptr;
	Infastructure::IPopupService* _popUpSerivce = nullptr;
};

}
