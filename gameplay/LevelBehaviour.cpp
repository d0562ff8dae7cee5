/*
 * Starts the current level when the component wakes. Awake reads the level index, reports the
 * start, looks up the data and enters a state that hands the data to the level initializer.
 * Injection must have happened before Awake, which uses the index changer and the analytics
 * without a check.
 */
#include "gameplay/LevelBehaviour.h"

#include "gameplay/Data/LevelDataList.h"
#include "gameplay/LevelInitialzer/ILevelInitializer.h"
#include "gameplay/LevelInitialzer/LevelInititalizeState.h"
#include "framework/Infrastracture/ILevelIndexChanger.h"
#include "framework/Infrastracture/States/StateMachine.h"
#include "framework/SDK/Analytics/WyntoroAnalytics.h"

#include "engine/DiContainer.h"
#include "engine/Log.h"

namespace Kestrane::GameLogic {

LevelBehaviour::LevelBehaviour(
	std::shared_ptr<const Data::LevelDataList> levelDataList, engine::Transform* animalParent, engine::Transform* busParent)
	: _levelDataList(std::move(levelDataList)), _animalParent(animalParent), _busParent(busParent)
{
}

void LevelBehaviour::Construct(ILevelInitializer& levelInitializer, Infastructure::ILevelIndexChanger& levelIndexChanger,
	Analytics::WyntoroAnalytics& analytics)
{
	_levelInitializer = &levelInitializer;
	_levelIndexChanger = &levelIndexChanger;
	_analytics = &analytics;
}

void LevelBehaviour::InjectDependencies(engine::DiContainer& container) { container.Invoke(this, &LevelBehaviour::Construct); }

void LevelBehaviour::Awake()
{
	Infastructure::StateMachine machine;
	const int level = _levelIndexChanger->Level();
	// The index counts from 0 and the report from 1, so index 0 is reported as level 1. The report
	// precedes the lookup, so it is sent even when no data is found.
	_analytics->StarLevel(level + 1);
	const std::shared_ptr<const Data::LevelData> data = _levelDataList != nullptr ? _levelDataList->GetLevel(level) : nullptr;
	if (data == nullptr) {
		engine::Log::Error("There is no level to play for index " + std::to_string(level));
		return;
	}
	// Filled with push_back because a unique_ptr cannot be copied out of a braced list.
	std::vector<std::unique_ptr<Infastructure::IUpdatableState>> states;
	// The state takes the level data by value, so it does not depend on the list's shared pointer.
	states.push_back(std::make_unique<LevelInititalizeState>(*_levelInitializer, *data, _animalParent, _busParent));
	machine.AddStates(std::move(states));
	// The machine is not kept: nothing updates or leaves the state.
	machine.Enter<LevelInititalizeState>();
}

}
