#pragma once
#include "gameplay/Bus/BusQueue/Interfaces/IBusQueueCountController.h"
#include "gameplay/Data/BusSpawnData.h"

#include "engine/DiContainer.h"
#include "engine/Ref.h"
#include "engine/Task.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace Kestrane::GameLogic {

class IBusQueue;
class IGameFactory;

/// Has the factory create the level's buses in order: the first two at the start, one per departure.
/// A record is claimed when its creation starts, so none is created twice or skipped; a record without a
/// template is passed over for the next one.
class BusQueueCountController final : public engine::Object, public IBusQueueCountController, public engine::IDisposable {
public:
	BusQueueCountController() = default;
	void Construct(IBusQueue& busQueue, IGameFactory& gameFactory);
	void InjectDependencies(engine::DiContainer& container);

	void SetSpawnData(const std::vector<Data::BusSpawnData>& spawnData, engine::Transform* busParent) override;
	[[nodiscard]] bool HasBusesToCome() const override;
	void Dispose() override;

	engine::Task<void> AddBusToQueue();
	[[nodiscard]] int index() const { return _index; }

private:
	engine::Task<void> StartSpawning();
	void OnBusRemovedFromQueueHandler();

	IBusQueue* _busQueue = nullptr;
	IGameFactory* _gameFactory = nullptr;
	std::vector<Data::BusSpawnData> _spawnData;
	engine::Ref<engine::GameObject> _busParent;
	bool _hasParent = false;
	int _index = 0;
	int _pending = 0;
	bool _subscribed = false;
};

}
