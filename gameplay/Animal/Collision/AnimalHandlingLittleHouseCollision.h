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


/// Running into a little house hurts the animal and sends it back to its start point.
class AnimalHandlingLittleHouseCollision final : public engine::Component {
public:
	explicit AnimalHandlingLittleHouseCollision(AnimalFacade* facade) : _facade(facade) {}

	void Constrcut(Infastructure::IEffectPool& effectPool);
	void InjectDependencies(engine::DiContainer& container) override;
	void OnLittleHouseCollidedHandler();

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	AnimalFacade* _facade;
	Infastructure::IEffectPool* _effectPool = nullptr;
};

}
