#pragma once
#include "gameplay/LevelWinLose/ILoseCondition.h"

#include "engine/DiContainer.h"
#include "engine/Ref.h"

namespace Kestrane::GameLogic {

class BusAnimalPlacer;
class BusFacade;
class IBusQueue;
class ILevelStateChanger;
class IPlacer;

/// The revive check: the boarding bus reports an animal it does not take while every open place holds an
/// animal standing on it.
class LoseCondition final : public ILoseCondition, public engine::IInitializable, public engine::IDisposable {
public:
	LoseCondition() = default;
	void Contstruct(IBusQueue& busQueue, IPlacer& placer, ILevelStateChanger& levelStateChanger);
	void InjectDependencies(engine::DiContainer& container);
	void Initialize() override;
	void Dispose() override;

	void OnCurrentBussChanged();
	void OnScanned(bool result);
	[[nodiscard]] bool CheckForFreeSpaces() const;

private:
	void Unfollow();

	IBusQueue* _busQueue = nullptr;
	IPlacer* _placer = nullptr;
	ILevelStateChanger* _levelStateChanger = nullptr;
	engine::Ref<BusAnimalPlacer> _bus;
	bool _subscribed = false;
};

}
