/*
 * Picks the camera to draw with and converts between world space and screen pixels for a view that
 * looks along the camera's local +z. The conversions share one recipe: pixels are scaled to -1..1
 * across the viewport, then stretched by the tangent of half the vertical field of view and, for
 * x, by the aspect ratio. ScreenToWorldPoint reverses WorldToScreenPoint; in both, z is the depth
 * along the view axis, not the distance from the camera.
 */
#include "engine/Camera.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/UiSystem.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace engine {

Camera* Camera::TryGetMain(const Runtime& runtime)
{
	// The cameras in FindObjectsOfType order, walked in place: the renderer asks for the main camera
	// several times a frame.
	Camera* main = nullptr;
	Camera* fallback = nullptr;
	for (const auto& object : runtime.objects()) {
		if (object->IsDestroying() || !object->activeInHierarchy())
			continue;
		// The callback returns false to stop at the first enabled camera with the main tag, which
		// ends the whole search.
		const bool searching = object->ForEachComponent<Camera>([&](Camera& camera) {
			if (!camera.enabled())
				return true;
			if (camera.gameObject().tag() == MainCameraTag) {
				main = &camera;
				return false;
			}
			// Only the first enabled camera is kept, as the answer when none carries the tag.
			if (fallback == nullptr)
				fallback = &camera;
			return true;
		});
		if (!searching)
			return main;
	}
	return fallback;
}

Vector2 Camera::viewportSize() const
{
	return runtime().ui().screenSize();
}

float Camera::aspect() const
{
	const Vector2 size = viewportSize();
	// A screen without height counts as square, which avoids dividing by zero.
	return size.y > 0.0F ? size.x / size.y : 1.0F;
}

Ray Camera::ScreenPointToRay(const Vector2& screenPoint) const
{
	const Vector2 size = viewportSize();
	const float tanHalf = std::tan(_fieldOfView * 0.5F * math::Deg2Rad);
	const float ndcX = size.x > 0.0F ? screenPoint.x / size.x * 2.0F - 1.0F : 0.0F;
	const float ndcY = size.y > 0.0F ? screenPoint.y / size.y * 2.0F - 1.0F : 0.0F;
	// With a 200 x 100 screen and a 90 degree field of view, the point (200, 50) gives ndc (1, 0)
	// and local (2, 0, 1).
	const Vector3 local{ndcX * tanHalf * aspect(), ndcY * tanHalf, 1.0F};
	const Quaternion rotation = transform().rotation();
	// Local z is 1, so scaling by _near starts the ray on the near plane.
	return Ray{transform().position() + rotation * (local * _near), math::Normalize(rotation * local)};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const
{
	const Vector3 local = glm::inverse(transform().rotation()) * (worldPoint - transform().position());
	const Vector2 size = viewportSize();
	const float tanHalf = std::tan(_fieldOfView * 0.5F * math::Deg2Rad);
	// A point level with the camera has no projection, so the screen centre stands in. Points
	// behind the camera do get through, with negative z and mirrored x and y, so callers must
	// check z.
	if (std::abs(local.z) < math::Epsilon)
		return {size.x * 0.5F, size.y * 0.5F, local.z};
	const float ndcX = local.x / (local.z * tanHalf * aspect());
	const float ndcY = local.y / (local.z * tanHalf);
	return {(ndcX + 1.0F) * 0.5F * size.x, (ndcY + 1.0F) * 0.5F * size.y, local.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPoint) const
{
	const Vector2 size = viewportSize();
	const float tanHalf = std::tan(_fieldOfView * 0.5F * math::Deg2Rad);
	const float ndcX = size.x > 0.0F ? screenPoint.x / size.x * 2.0F - 1.0F : 0.0F;
	const float ndcY = size.y > 0.0F ? screenPoint.y / size.y * 2.0F - 1.0F : 0.0F;
	const Vector3 local = Vector3{ndcX * tanHalf * aspect(), ndcY * tanHalf, 1.0F} * screenPoint.z;
	return transform().position() + transform().rotation() * local;
}

Matrix4 Camera::worldToCameraMatrix() const
{
	// The inverse of the camera's pose: the move to the origin is applied first, then the inverse
	// rotation. Scale plays no part.
	const Matrix4 rotation = glm::mat4_cast(glm::inverse(transform().rotation()));
	return rotation * glm::translate(Matrix4(1.0F), -transform().position());
}

Matrix4 Camera::projectionMatrix() const
{
	return glm::perspectiveLH_NO(_fieldOfView * math::Deg2Rad, aspect(), _near, _far);
}

}
