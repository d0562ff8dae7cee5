/*
 * Polls the pointer once a frame and leaves at the first condition that fails: press, popups,
 * interface, camera, ray hit, target. Construct must have supplied the raycaster and the popup
 * service before the first Update, as neither is checked for null.
 */
#include "gameplay/ClickHandler.h"

#include "gameplay/IGOClickHandler.h"
#include "gameplay/LayerConstants.h"
#include "framework/Infrastracture/Services/Raycast/IRaycater.h"
#include "framework/Popup/IPopupService.h"

#include "engine/Camera.h"
#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "engine/UiSystem.h"
#include "engine/physics/Collider.h"

namespace Kestrane::GameLogic {

void ClickHandler::Construct(Infastructure::IRaycater& raycater, Infastructure::IPopupService& popupService)
{
	_raycater = &raycater;
	_popupService = &popupService;
}

void ClickHandler::InjectDependencies(engine::DiContainer& container) { container.Invoke(this, &ClickHandler::Construct); }

void ClickHandler::Awake() { _camera = engine::Ref<engine::Camera>(engine::Camera::TryGetMain(runtime())); }

void ClickHandler::Update()
{
	engine::Input& input = runtime().input();
	if (!input.pointerPressedThisFrame() || _popupService->GetOpenPopupsCount() != 0)
		return;
	if (runtime().ui().IsPointerOverUi())
		return;
	// The main camera may have been missing at Awake or destroyed since, so it is looked up again
	// when the reference is dead.
	if (!_camera)
		_camera = engine::Ref<engine::Camera>(engine::Camera::TryGetMain(runtime()));
	const engine::Camera* camera = _camera.Get();
	if (camera == nullptr)
		return;
	_layer = runtime().physics().GetMask(LayerConstants::CLICKABLE);
	engine::RaycastHit hit;
	if (!_raycater->Cast(camera->ScreenPointToRay(input.pointerPosition()), hit, _layer))
		return;
	const engine::Collider* collider = hit.collider.Get();
	if (collider == nullptr)
		return;
	// The target is looked for on the collider's own object; a hit without one is ignored.
	if (auto* target = collider->gameObject().TryGetComponent<IGOClickHandler>())
		target->OnClick();
}

}
