#pragma once
#include "gameplay/LevelWinLose/IWinCondition.h"

#include "engine/DiContainer.h"

namespace Kestrane::Infastructure {
class ILevelIndexChanger;
}

namespace Kestrane::Analytics {
class WyntoroAnalytics;
}

namespace Kestrane::GameLogic {

class IBusQueue;
class IBusQueueCountController;
class ILevelStateChanger;
class IPuzzleZone;

/// A level is won on a departure that leaves the zone empty, the queue empty and no bus still to come.
class WinCondition final : public IWinCondition, public engine::IInitializable, public engine::IDisposable {
public:
	WinCondition() = default;
	void Construct(IPuzzleZone& puzzleZone, IBusQueue& busQueue, ILevelStateChanger& levelStateChanger,
		Analytics::WyntoroAnalytics& analytics, Infastructure::ILevelIndexChanger& levelIndexChanger);
	void InjectDependencies(engine::DiContainer& container);
	void Initialize() override;
	void Dispose() override;
	void OnBusRemovedFromQueue();

private:
	IPuzzleZone* _puzzleZone = nullptr;
	IBusQueue* _busQueue = nullptr;
	ILevelStateChanger* _levelStateChanger = nullptr;
	Analytics::WyntoroAnalytics* _analytics = nullptr;
	Infastructure::ILevelIndexChanger* _levelIndexChanger = nullptr;
	// Buses still to be created keep the level going even when the queue is empty for a moment.
	IBusQueueCountController* _busQueueCountController = nullptr;
	bool _subscribed = false;
};

}
