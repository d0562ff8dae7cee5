#pragma once
#include "engine/Component.h"

namespace engine {
class DiContainer;
}

namespace Kestrane::Infastructure {
class IEffectPool;
}

namespace Kestrane::GameLogic {

class AnimalFacade;
class BoxRemover;

/// Running into a box other than its own sends the animal back to its start point.
class AnimalHandlingBoxCollision final : public engine::Component {
public:
	explicit AnimalHandlingBoxCollision(AnimalFacade* facade) : _facade(facade) {}

	void Construct(Infastructure::IEffectPool& effectPool);
	void InjectDependencies(engine::DiContainer& container) override;
	void OnBoxCollidedHandler(BoxRemover& box);

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	AnimalFacade* _facade;
	Infastructure::IEffectPool* _effectPool = nullptr;
};

}
