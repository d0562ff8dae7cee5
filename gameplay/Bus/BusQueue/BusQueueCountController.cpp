/*
 * Feeds buses from a list of records into the queue through asynchronous requests. SetSpawnData
 * runs two requests one after the other, and each removal reported by the queue starts another;
 * all take their record from the shared index. Construct must run first, because the queue pointer
 * is used without a check.
 */
#include "gameplay/Bus/BusQueue/BusQueueCountController.h"

#include "gameplay/Bus/BusFacade.h"
#include "gameplay/Bus/BusQueue/Interfaces/IBusQueue.h"
#include "gameplay/Factories/IGameFactory.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Kestrane::GameLogic {

void BusQueueCountController::Construct(IBusQueue& busQueue, IGameFactory& gameFactory)
{
	_busQueue = &busQueue;
	_gameFactory = &gameFactory;
}

void BusQueueCountController::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &BusQueueCountController::Construct);
}

void BusQueueCountController::SetSpawnData(const std::vector<Data::BusSpawnData>& spawnData, engine::Transform* busParent)
{
	_busParent = engine::Ref<engine::GameObject>(busParent != nullptr ? &busParent->gameObject() : nullptr);
	// Tells a parent that was not given from one destroyed since; the latter ends the request in
	// AddBusToQueue.
	_hasParent = busParent != nullptr;
	_index = 0;
	_spawnData = spawnData;
	if (!_subscribed)
		_busQueue->OnBusRemovedFromQueue().Add(this, &BusQueueCountController::OnBusRemovedFromQueueHandler);
	_subscribed = true;
	StartSpawning().Forget();
}

engine::Task<void> BusQueueCountController::StartSpawning()
{
	engine::Ref<BusQueueCountController> self(this);
	co_await AddBusToQueue();
	if (!self)
		co_return;
	co_await AddBusToQueue();
}

engine::Task<void> BusQueueCountController::AddBusToQueue()
{
	// The object can be gone after the await, so this is tested before a member is touched again.
	engine::Ref<BusQueueCountController> self(this);
	while (_index < static_cast<int>(_spawnData.size())) {
		// Copied, because SetSpawnData can replace the list while the creation is awaited.
		const Data::BusSpawnData record = _spawnData[static_cast<std::size_t>(_index)];
		// Advanced before the await so overlapping requests take different records: of three, the
		// start takes 0 and 1, the first departure 2.
		++_index;
		++_pending;
		engine::Transform* parent = _hasParent && _busParent ? &_busParent->transform() : nullptr;
		if (_hasParent && parent == nullptr) {
			--_pending;
			co_return;
		}
		BusFacade* bus = co_await _gameFactory->CreateBusAsync(record, parent);
		if (!self)
			co_return;
		--_pending;
		if (bus != nullptr) {
			_busQueue->AddBus(*bus);
			co_return;
		}
		// A record without a template must not stall the level: the next one is taken.
	}
}

bool BusQueueCountController::HasBusesToCome() const
{
	// Pending covers a record already claimed: index 3 of 3 still gives true until the creation
	// returns.
	return _pending > 0 || _index < static_cast<int>(_spawnData.size());
}

void BusQueueCountController::OnBusRemovedFromQueueHandler() { AddBusToQueue().Forget(); }

void BusQueueCountController::Dispose()
{
	if (_subscribed)
		_busQueue->OnBusRemovedFromQueue().Remove(this, &BusQueueCountController::OnBusRemovedFromQueueHandler);
	_subscribed = false;
}

}
