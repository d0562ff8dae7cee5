/*
 * Declares the state that carries everything a level build needs from construction to Enter. It
 * does not own the initializer or the parents, so these must still exist when Enter runs.
 */
#pragma once
#include "framework/Infrastracture/States/IState.h"
#include "gameplay/Data/LevelData.h"

namespace engine {
class Transform;
}

namespace Kestrane::GameLogic {

class ILevelInitializer;

/// The level scene's single state: entering it builds the level.
class LevelInititalizeState final : public Infastructure::IState {
public:
	LevelInititalizeState(ILevelInitializer& levelInitializer, Data::LevelData levelData);
	LevelInititalizeState(ILevelInitializer& levelInitializer, Data::LevelData levelData, engine::Transform* animalParent,
		engine::Transform* busParent);

	void Enter() override;
	void Update() override {}
	void Exit() override {}

private:
	ILevelInitializer* _levelInitializer;
	engine::Transform* _animalParent = nullptr;
	engine::Transform* _busParent = nullptr;
	// Held by value, so the state stays usable after the source of the data is released.
	Data::LevelData _levelData;
};

}
