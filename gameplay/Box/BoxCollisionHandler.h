#pragma once
#include "engine/Component.h"
#include "engine/Event.h"

namespace Kestrane::GameLogic {

class AnimalFacade;

/// The box's trigger volume: reports every animal body that enters it; other colliders are ignored.
class BoxCollisionHandler final : public engine::Component {
public:
	BoxCollisionHandler() = default;
	engine::Event<AnimalFacade&> OnCollided;

protected:
	void OnTriggerEnter(engine::Collider& other) override;
};

}
