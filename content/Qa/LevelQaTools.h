#pragma once
#include "engine/Component.h"
#include "engine/Event.h"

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

private:
	void OnAnimalCreated(GameLogic::AnimalFacade& animal);

	engine::DiContainer* _container = nullptr;
	// Ends with this component, whichever of it and the factory goes first at the scene's end.
	engine::Connection _animalCreated;
};

}
