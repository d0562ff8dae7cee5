/*
 * Walks a hand through the animals of the puzzle zone, one tap at a time. Construct claims the
 * single showing and waits for the first animal to be added. From there ChangeAnimal picks a
 * target, moves the hand and listens for a tap, which leads back into ChangeAnimal. The run ends
 * by switching the object off once no target is found.
 */
#include "interface/Tutorial/GameTutorial.h"
#include "interface/Tutorial/TutorialShowing.h"

#include "framework/Infrastracture/Services/Saving/IPersistancePlayerDataService.h"

#include "framework/Infrastracture/Services/Saving/ISaveLoadService.h"
#include "framework/Infrastracture/Services/Saving/SaveData.h"
#include "gameplay/Animal/AnimalClickHandler.h"
#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/MovementLogic/AnimalMovementInPuzzleZone.h"
#include "gameplay/IPuzzleZone.h"

#include "engine/Camera.h"
#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace Kestrane::GameLogic {

GameTutorial::GameTutorial(engine::RectTransform* handRect) : hand(handRect) {}

void GameTutorial::Construct(IPuzzleZone& puzzleZone, Infastructure::Services::ISaveLoadService& saveLoadService,
	Infastructure::Services::IPersistancePlayerDataService& persistancePlayerDataService)
{
	(void)saveLoadService;
	_puzzleZone = &puzzleZone;
	// A refused showing leaves nothing connected, so none of the handlers can run later.
	if (!TakeTutorialShowing(persistancePlayerDataService, &Infastructure::Services::TutorialData::IsGameTutorialShowed)) {
		gameObject().SetActive(false);
		return;
	}
	_animalAdded = puzzleZone.OnAnimalAdded().Connect([this](AnimalFacade& animal) { OnAnimalAddedHandler(animal); });
}

void GameTutorial::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &GameTutorial::Construct);
}

void GameTutorial::Awake() { _camera = engine::Camera::TryGetMain(runtime()); }

void GameTutorial::OnAnimalAddedHandler(AnimalFacade& animal)
{
	(void)animal;
	// Only the first animal counts; the hand then follows the taps.
	_animalAdded.Disconnect();
	ChangeAnimal();
}

void GameTutorial::ChangeAnimal()
{
	_animalClicked.Disconnect();
	AnimalFacade* next = nullptr;
	if (_puzzleZone != nullptr)
		for (AnimalFacade* animal : _puzzleZone->AnimalInZone()) {
			const AnimalMovementInPuzzleZone* movement = animal->MovementInPuzzleZone();
			// The animal just tapped may still stand on its start point, so it is skipped; earlier
			// ones are not. With three waiting, the hand goes from the first to the second, then
			// back to the first if that has not moved, else to the third.
			if (animal != _last.Get() && movement != nullptr && movement->IsOnInitPosition()) {
				next = animal;
				break;
			}
		}
	AnimalClickHandler* clickHandler = next != nullptr ? next->ClickHandler() : nullptr;
	// Without a target that can be clicked no further tap could move the hand on, so the tutorial
	// ends.
	if (clickHandler == nullptr) {
		gameObject().SetActive(false);
		return;
	}
	if (!_camera)
		_camera = engine::Camera::TryGetMain(runtime());
	engine::RectTransform* pointer = hand.Get();
	if (const engine::Camera* camera = _camera.Get(); camera != nullptr && pointer != nullptr) {
		const engine::Vector3 screen = camera->WorldToScreenPoint(next->transform().position());
		pointer->SetScreenPosition({screen.x, screen.y});
	}
	_last = next;
	_animalClicked = clickHandler->OnClicked().Connect([this](IGOClickHandler& clicked) { OnAnimalClicked(clicked); });
}

void GameTutorial::OnAnimalClicked(IGOClickHandler& clickHandler)
{
	(void)clickHandler;
	ChangeAnimal();
}

}
