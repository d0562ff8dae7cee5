/*
 * Turns a pointer release into a tap event: the per-frame update drops frames without a release
 * and releases over the UI, then casts a ray from the main camera and raises the event if it
 * strikes this object.
 */
#include "content/Qa/QaTapTarget.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "engine/UiSystem.h"
#include "engine/physics/Collider.h"

namespace Kestrane::Content {

bool QaTapTarget::IsUnderScreenPoint(const engine::Vector2& screenPoint) const
{
	const engine::Camera* camera = engine::Camera::TryGetMain(runtime());
	if (camera == nullptr)
		return false;
	const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
	const auto hit = runtime().physics().Raycast(ray, camera->farClipPlane());
	if (!hit)
		return false;
	// Objects are compared by address, so a hit on a child's collider does not count.
	const engine::Collider* collider = hit->collider.Get();
	return collider != nullptr && &collider->gameObject() == &gameObject();
}

void QaTapTarget::Update()
{
	engine::Input& input = runtime().input();
	if (!input.pointerReleasedThisFrame() || runtime().ui().IsPointerOverUi())
		return;
	if (IsUnderScreenPoint(input.pointerPosition()))
		OnTapped.Raise();
}

}
