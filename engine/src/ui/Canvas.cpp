/*
 * Resolves which canvas governs a UI tree, converts between world and screen points, and fits the
 * root canvas to the screen. Nested canvases take render mode, camera and plane distance from the
 * outermost enabled canvas, found by walking up the parents. DriveRootTransform() then writes
 * size, position, rotation and scale onto the root's own transform. Enabling and disabling
 * register and unregister the canvas with the UI system.
 */
#include "engine/ui/Canvas.h"

#include <utility>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/UiSystem.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

void Canvas::SetWorldCamera(Camera* camera)
{
	_worldCamera = camera;
}

// Disabled canvases above do not count, so switching off an outer canvas can make an inner one the
// root.
bool Canvas::isRootCanvas() const
{
	for (const Transform* node = transform().parent(); node != nullptr; node = node->parent())
		if (auto* canvas = node->gameObject().TryGetComponent<Canvas>(); canvas != nullptr && canvas->enabled())
			return false;
	return true;
}

const Canvas& Canvas::rootCanvas() const
{
	const Canvas* root = this;
	// Keeps walking after a match, so the last one found, the outermost, wins.
	for (const Transform* node = transform().parent(); node != nullptr; node = node->parent())
		if (auto* canvas = node->gameObject().TryGetComponent<Canvas>(); canvas != nullptr && canvas->enabled())
			root = canvas;
	return *root;
}

Canvas& Canvas::rootCanvas() { return const_cast<Canvas&>(std::as_const(*this).rootCanvas()); }

// Camera mode without a camera falls back to overlay. The conversions below rely on this when they
// use worldCamera() without a null check.
RenderMode Canvas::effectiveRenderMode() const
{
	const Canvas& root = rootCanvas();
	if (root._renderMode == RenderMode::ScreenSpaceCamera && root._worldCamera.Get() != nullptr)
		return RenderMode::ScreenSpaceCamera;
	return RenderMode::ScreenSpaceOverlay;
}

// Size in canvas units: a 1920x1080 screen with a scale factor of 1.5 gives 1280x720.
Vector2 Canvas::canvasSize() const
{
	return runtime().ui().screenSize() / scaleFactor();
}

float Canvas::scaleFactor() const
{
	return runtime().ui().scaleFactor();
}

Vector2 Canvas::WorldToScreenPoint(const Vector3& worldPoint) const
{
	if (effectiveRenderMode() == RenderMode::ScreenSpaceCamera) {
		const Vector3 screen = rootCanvas().worldCamera()->WorldToScreenPoint(worldPoint);
		return {screen.x, screen.y};
	}
	// In overlay mode world x and y are already screen pixels, so the depth is simply dropped.
	return {worldPoint.x, worldPoint.y};
}

Vector3 Canvas::ScreenToWorldPoint(const Vector2& screenPoint) const
{
	const Canvas& root = rootCanvas();
	if (effectiveRenderMode() == RenderMode::ScreenSpaceCamera)
		return root.worldCamera()->ScreenToWorldPoint({screenPoint.x, screenPoint.y, root._planeDistance});
	return {screenPoint.x, screenPoint.y, root.transform().position().z};
}

void Canvas::DriveRootTransform()
{
	if (!isRootCanvas())
		return;
	RectTransform& rect = RectTransform::Ensure(gameObject());
	const Vector2 size = canvasSize();
	const Vector2 centre{0.5F, 0.5F};
	if (rect.anchorMin() != centre || rect.anchorMax() != centre)
		rect.SetAnchors(centre, centre);
	if (rect.pivot() != centre)
		rect.SetPivot(centre);
	if (rect.sizeDelta() != size)
		rect.SetSizeDelta(size);

	// With a centred pivot, half the screen size puts the canvas's lower left corner at the world
	// origin, which makes world units match pixels.
	Vector3 position{runtime().ui().screenSize() * 0.5F, 0.0F};
	Quaternion rotation = math::Identity;
	float scale = scaleFactor();
	if (effectiveRenderMode() == RenderMode::ScreenSpaceCamera) {
		const Camera& camera = *_worldCamera.Get();
		const Transform& eye = camera.transform();
		position = eye.position() + eye.forward() * _planeDistance;
		rotation = eye.rotation();
		// Height of the camera's view at the plane distance: 90 degrees at distance 10 gives 20
		// units. Dividing by the canvas height makes the canvas fill the view; a zero height uses
		// scale 1.
		const float worldHeight = 2.0F * _planeDistance * std::tan(camera.fieldOfView() * 0.5F * math::Deg2Rad);
		scale = size.y > 0.0F ? worldHeight / size.y : 1.0F;
	}
	// Written only on change, so the transform's version tells other systems about real moves.
	Transform& own = transform();
	if (own.position() != position)
		own.SetPosition(position);
	if (own.rotation() != rotation)
		own.SetRotation(rotation);
	if (own.localScale() != Vector3{scale, scale, scale})
		own.SetLocalScale({scale, scale, scale});
}

void Canvas::Awake()
{
	_sequence = runtime().ui().NextCanvasSequence();
}

void Canvas::OnEnable()
{
	runtime().ui().RegisterCanvas(*this);
}

void Canvas::OnDisable()
{
	runtime().ui().UnregisterCanvas(*this);
}

}
