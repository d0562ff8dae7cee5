#include "UiLayer.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

// Screen pixels to world points on the plane `distance` in front of the camera. The camera's own
// ScreenToWorldPoint is affine in x and y at a fixed depth, so three points give the whole map.
Matrix4 ScreenToPlane(const Camera& camera, float distance)
{
	const Vector3 origin = camera.ScreenToWorldPoint({0.0F, 0.0F, distance});
	const Vector3 alongX = camera.ScreenToWorldPoint({1.0F, 0.0F, distance}) - origin;
	const Vector3 alongY = camera.ScreenToWorldPoint({0.0F, 1.0F, distance}) - origin;
	Matrix4 map(0.0F);
	map[0] = Vector4{alongX, 0.0F};
	map[1] = Vector4{alongY, 0.0F};
	map[3] = Vector4{origin, 1.0F};
	return map;
}

// The pixels of the item's root canvas on screen, the whole window when the item has no canvas.
glm::ivec4 RootClip(const UiDrawItem& item, const Vector2& screen)
{
	Rect area{0.0F, 0.0F, screen.x, screen.y};
	const RectTransform* rect = item.object ? item.object->TryGetComponent<RectTransform>() : nullptr;
	const Canvas* canvas = rect ? rect->TryGetCanvas() : nullptr;
	if (canvas != nullptr)
		if (const auto* rootRect = canvas->rootCanvas().gameObject().TryGetComponent<RectTransform>())
			area = rootRect->screenRect();
	const float left = std::clamp(std::floor(area.x), 0.0F, screen.x);
	const float bottom = std::clamp(std::floor(area.y), 0.0F, screen.y);
	const float right = std::clamp(std::ceil(area.x + area.width), left, screen.x);
	const float top = std::clamp(std::ceil(area.y + area.height), bottom, screen.y);
	return {static_cast<int>(left), static_cast<int>(bottom), static_cast<int>(right - left), static_cast<int>(top - bottom)};
}

}

bool UiLayer::IsInScene(const UiDrawItem& item)
{
	return item.renderMode == RenderMode::ScreenSpaceCamera && item.camera != nullptr;
}

UiLayer UiLayer::For(const UiDrawItem& item, const Vector2& screen)
{
	UiLayer layer;
	layer.clip = RootClip(item, screen);
	layer.inScene = IsInScene(item);
	if (layer.inScene) {
		const Camera& camera = *item.camera;
		layer.projection = camera.projectionMatrix() * camera.worldToCameraMatrix() * ScreenToPlane(camera, item.planeDistance);
	} else {
		layer.projection = glm::ortho(0.0F, screen.x, 0.0F, screen.y, -1.0F, 1.0F);
	}
	return layer;
}

}
