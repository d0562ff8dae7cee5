#pragma once
#include "engine/Component.h"

namespace engine {
class DiContainer;
}

namespace Kestrane::GameLogic {

class AnimalFacade;
class IAnimalIsFreeChecking;

/// A QA tool: runs the free-way test of its animal on request, so its log lines show what the rays see.
/// Nothing in the game calls it.
class TestAnimalIsFreeChecking final : public engine::Component {
public:
	explicit TestAnimalIsFreeChecking(AnimalFacade* animalFacade) : _animalFacade(animalFacade) {}
	void Construct(IAnimalIsFreeChecking& animalIsFreeChecking);
	void InjectDependencies(engine::DiContainer& container) override;
	void OnClickedHandler();

private:
	AnimalFacade* _animalFacade;
	IAnimalIsFreeChecking* _animalIsFreeChecking = nullptr;
};

}
