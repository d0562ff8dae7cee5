#pragma once
#include "engine/Component.h"

namespace engine {
class DiContainer;
}

namespace Kestrane::GameLogic {
class AnimalFacade;
class IGameFactory;
}

namespace Kestrane::Content {

/// QA tools for the level: every created animal gets the free-way test on each of its taps (its rays'
/// findings go to the log) and a teleport back to its start point. Only the QA level scene has it.
class LevelQaTools final : public engine::Component {
public:
	void Construct(GameLogic::IGameFactory& gameFactory, engine::DiContainer& container);
	void InjectDependencies(engine::DiContainer& container) override;

protected:
	void OnDestroy() override;

private:
	void OnAnimalCreated(GameLogic::AnimalFacade& animal);

	GameLogic::IGameFactory* _gameFactory = nullptr;
	engine::DiContainer* _container = nullptr;
};

}
