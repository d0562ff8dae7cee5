/*
 * Decides the win each time a bus leaves the queue. The handler counts the animals in the zone,
 * the buses in the queue and those still to come, and only when nothing is left does it report the
 * level and change the state. Injection must precede Initialize, which subscribes to the queue.
 */
#include "gameplay/LevelWinLose/WinCondition.h"

#include "gameplay/Bus/BusQueue/Interfaces/IBusQueue.h"
#include "gameplay/Bus/BusQueue/Interfaces/IBusQueueCountController.h"
#include "gameplay/IPuzzleZone.h"
#include "gameplay/LevelWinLose/ILevelStateChanger.h"
#include "framework/Infrastracture/ILevelIndexChanger.h"
#include "framework/SDK/Analytics/WyntoroAnalytics.h"

#include "engine/Log.h"

#include <string>

namespace Kestrane::GameLogic {

void WinCondition::Construct(IPuzzleZone& puzzleZone, IBusQueue& busQueue, ILevelStateChanger& levelStateChanger,
	Analytics::WyntoroAnalytics& analytics, Infastructure::ILevelIndexChanger& levelIndexChanger)
{
	_puzzleZone = &puzzleZone;
	_busQueue = &busQueue;
	_levelStateChanger = &levelStateChanger;
	_analytics = &analytics;
	_levelIndexChanger = &levelIndexChanger;
}

void WinCondition::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &WinCondition::Construct);
	// Resolved apart from Construct because it is optional: without it the pointer is null and no
	// further buses are expected.
	_busQueueCountController = container.TryResolve<IBusQueueCountController>();
}

void WinCondition::Initialize()
{
	_busQueue->OnBusRemovedFromQueue().Add(this, &WinCondition::OnBusRemovedFromQueue);
	_subscribed = true;
}

void WinCondition::Dispose()
{
	if (_subscribed)
		_busQueue->OnBusRemovedFromQueue().Remove(this, &WinCondition::OnBusRemovedFromQueue);
	_subscribed = false;
}

void WinCondition::OnBusRemovedFromQueue()
{
	const int animals = _puzzleZone->AnimalsInZoneCount();
	engine::Log::Info("Left Animals: " + std::to_string(animals) + " left Busses " + std::to_string(_busQueue->Count()));
	const bool busesToCome = _busQueueCountController != nullptr && _busQueueCountController->HasBusesToCome();
	// One thing left is enough to go on: 0 animals and 0 queued buses with one bus still to come
	// is not a win.
	if (animals > 0 || _busQueue->Count() > 0 || busesToCome)
		return;
	engine::Log::Info("Level Completed");
	// Sent before the state changes, so the level index is read before any listener reacts to the
	// win. Index 4 is reported as level 5, the same numbering as the start report.
	_analytics->CompleteLevel(_levelIndexChanger->Level() + 1);
	_levelStateChanger->ChangeState(LevelState::Win);
}

}
