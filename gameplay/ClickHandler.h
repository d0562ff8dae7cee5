#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class Camera;
class DiContainer;
}

namespace Kestrane::Infastructure {
class IPopupService;
class IRaycater;
}

namespace Kestrane::GameLogic {

/// Turns a tap into a call on the tapped object: while no popup is open, a press that began this frame
/// casts a camera ray on "Clickable" and calls the tap target on the object it hits. A press over the
/// level's interface (the HUD, the booster bar) stays with the interface.
class ClickHandler final : public engine::Component {
public:
	ClickHandler() = default;

	void Construct(Infastructure::IRaycater& raycater, Infastructure::IPopupService& popupService);
	void InjectDependencies(engine::DiContainer& container) override;

protected:
	void Awake() override;
	void Update() override;

private:
	Infastructure::IRaycater* _raycater = nullptr;
	Infastructure::IPopupService* _popupService = nullptr;
	engine::Ref<engine::Camera> _camera;
	engine::LayerMask _layer;
};

}
