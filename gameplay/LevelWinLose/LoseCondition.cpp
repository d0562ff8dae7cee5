/*
 * Offers a revive when the boarding bus refuses an animal and the open places are full. It listens
 * to the queue for the current bus and to that bus's placer for scan results, following one placer
 * at a time. Initialize needs the injected queue, and Dispose undoes both subscriptions.
 */
#include "gameplay/LevelWinLose/LoseCondition.h"

#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/Placing/IPlacer.h"
#include "gameplay/Bus/BusAnimalPlacer.h"
#include "gameplay/Bus/BusFacade.h"
#include "gameplay/Bus/BusQueue/Interfaces/IBusQueue.h"
#include "gameplay/LevelWinLose/ILevelStateChanger.h"

namespace Kestrane::GameLogic {

void LoseCondition::Contstruct(IBusQueue& busQueue, IPlacer& placer, ILevelStateChanger& levelStateChanger)
{
	_busQueue = &busQueue;
	_placer = &placer;
	_levelStateChanger = &levelStateChanger;
}

void LoseCondition::InjectDependencies(engine::DiContainer& container) { container.Invoke(this, &LoseCondition::Contstruct); }

void LoseCondition::Initialize()
{
	_busQueue->OnCurrentBussChanged().Add(this, &LoseCondition::OnCurrentBussChanged);
	_subscribed = true;
}

void LoseCondition::Dispose()
{
	// The flag makes Dispose harmless before Initialize or when called twice.
	if (_subscribed)
		_busQueue->OnCurrentBussChanged().Remove(this, &LoseCondition::OnCurrentBussChanged);
	_subscribed = false;
	Unfollow();
}

void LoseCondition::Unfollow()
{
	// The Ref gives null once the placer is destroyed, and then there is nothing to unsubscribe
	// from.
	if (BusAnimalPlacer* followed = _bus.Get())
		followed->Scanned.Remove(this, &LoseCondition::OnScanned);
	_bus.Reset();
}

void LoseCondition::OnCurrentBussChanged()
{
	// Comes first so that the old bus is dropped even when there is no new one, and its scans no
	// longer count.
	Unfollow();
	BusFacade* current = _busQueue->CurrentBus();
	if (current == nullptr || current->AnimalPlacer() == nullptr)
		return;
	_bus = engine::Ref<BusAnimalPlacer>(current->AnimalPlacer());
	current->AnimalPlacer()->Scanned.Add(this, &LoseCondition::OnScanned);
}

void LoseCondition::OnScanned(bool result)
{
	if (!result && CheckForFreeSpaces())
		_levelStateChanger->ChangeState(LevelState::TryRevive);
}

bool LoseCondition::CheckForFreeSpaces() const
{
	// With 5 open places, 5 places with animals give true and 4 give false.
	return static_cast<int>(_placer->GetPlacesWithAnimals().size()) == _placer->OpenPlacesCount();
}

}
