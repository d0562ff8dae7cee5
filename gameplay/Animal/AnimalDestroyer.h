#pragma once
#include "engine/Component.h"
#include "engine/Event.h"

namespace Kestrane::GameLogic {

class AnimalFacade;

/// Announces and destroys its animal; it sits on a direct child of the animal's root.
class AnimalDestroyer final : public engine::Component {
public:
	explicit AnimalDestroyer(AnimalFacade* animalFacade = nullptr) : _animalFacade(animalFacade) {}
	void SetAnimalFacade(AnimalFacade* facade) { _animalFacade = facade; }
	/// Logs, raises OnDestroyed, then destroys the object above this one (the whole animal).
	void Destroy();

	engine::Event<AnimalFacade&> OnDestroyed;

private:
	AnimalFacade* _animalFacade;
};

}
