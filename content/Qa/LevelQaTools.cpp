/*
 * Hooks into the game factory and equips each animal it reports with two test components. The
 * factory and the container arrive through injection, and the container is kept because the
 * components added later need it too.
 */
#include "content/Qa/LevelQaTools.h"

#include "gameplay/Animal/AnimalClickHandler.h"
#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/TeleportToTestPoint.h"
#include "gameplay/Animal/Utils/TestAnimalIsFreeChecking.h"
#include "gameplay/Factories/IGameFactory.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace Kestrane::Content {

void LevelQaTools::Construct(GameLogic::IGameFactory& gameFactory, engine::DiContainer& container)
{
	_container = &container;
	_animalCreated = gameFactory.OnAnimalCreated().Connect([this](GameLogic::AnimalFacade& animal) { OnAnimalCreated(animal); });
}

void LevelQaTools::InjectDependencies(engine::DiContainer& container) { container.Invoke(this, &LevelQaTools::Construct); }

void LevelQaTools::OnAnimalCreated(GameLogic::AnimalFacade& animal)
{
	// The marker is an object of its own, not a child of the animal, so it stays at the start
	// position when the animal moves.
	engine::GameObject& home = runtime().CreateGameObject(animal.gameObject().name() + "Home");
	home.transform().SetPosition(animal.transform().position());
	animal.gameObject().AddComponent<GameLogic::TeleportToTestPoint>(&home.transform());
	auto& test = animal.gameObject().AddComponent<GameLogic::TestAnimalIsFreeChecking>(&animal);
	// The component is added at run time, so its dependencies are passed in by hand here.
	test.InjectDependencies(*_container);
	// The click handler captures this reference instead of a raw pointer, so a tap after the
	// component is gone does nothing.
	engine::Ref<GameLogic::TestAnimalIsFreeChecking> tester(&test);
	if (GameLogic::AnimalClickHandler* click = animal.ClickHandler())
		click->OnClicked().Add([tester](GameLogic::IGOClickHandler&) {
			if (GameLogic::TestAnimalIsFreeChecking* alive = tester.Get())
				alive->OnClickedHandler();
		});
}

}
