#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
class RectTransform;
}
namespace Kestrane::Infastructure::Services {
class IPersistancePlayerDataService;
class ISaveLoadService;
}

namespace Kestrane::GameLogic {

class AnimalFacade;
class IGOClickHandler;
class IPuzzleZone;

/// The first level's tutorial: a hand points at one animal standing on its start point after another,
/// in zone order, each time the pointed one has been tapped. Shown once: the flag is set in the live
/// saved tree when it starts.
class GameTutorial final : public engine::Component {
public:
	GameTutorial() = default;
	explicit GameTutorial(engine::RectTransform* hand);

	void Construct(IPuzzleZone& puzzleZone, Infastructure::Services::ISaveLoadService& saveLoadService,
		Infastructure::Services::IPersistancePlayerDataService& persistancePlayerDataService);
	void InjectDependencies(engine::DiContainer& container) override;

	/// The animal pointed at last, or null.
	[[nodiscard]] AnimalFacade* last() const { return _last.Get(); }

protected:
	void Awake() override;

private:
	void OnAnimalAddedHandler(AnimalFacade& animal);
	void ChangeAnimal();
	void OnAnimalClicked(IGOClickHandler& clickHandler);

	engine::Ref<engine::RectTransform> hand;
	engine::Ref<engine::Camera> _camera;
	IPuzzleZone* _puzzleZone = nullptr;
	engine::Ref<AnimalFacade> _last;
	// Connections end with this component, whichever of it, the zone and the animal goes first.
	engine::Connection _animalAdded;
	engine::Connection _animalClicked;
};

}
