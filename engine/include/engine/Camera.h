#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/Ray.h"

namespace engine {

class Runtime;

/// A perspective camera looking along its transform's forward (+z), with y up (left-handed).
/// Screen coordinates are pixels with the origin at the bottom-left corner of the window; the
/// viewport is the whole window, whose size the UI system holds (headless default 1080 x 1920).
class Camera final : public Component {
public:
	/// The tag that marks the scene's main camera.
	static constexpr const char* MainCameraTag = "MainCamera";

	/// The first active, enabled camera tagged "MainCamera"; failing that the first active, enabled
	/// camera; null when the scene has none.
	[[nodiscard]] static Camera* TryGetMain(const Runtime& runtime);

	/// Vertical field of view in degrees.
	[[nodiscard]] float fieldOfView() const { return _fieldOfView; }
	void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
	/// Distances of the clip planes from the camera, world units.
	[[nodiscard]] float nearClipPlane() const { return _near; }
	void SetNearClipPlane(float distance) { _near = distance; }
	[[nodiscard]] float farClipPlane() const { return _far; }
	void SetFarClipPlane(float distance) { _far = distance; }
	/// The colour behind everything (the renderer clears to it).
	[[nodiscard]] const Color& backgroundColor() const { return _background; }
	void SetBackgroundColor(const Color& color) { _background = color; }

	/// The viewport in pixels (the window size).
	[[nodiscard]] Vector2 viewportSize() const;
	/// Width over height of the viewport.
	[[nodiscard]] float aspect() const;

	/// The ray from the near plane through a screen point (pixels, bottom-left origin); unit direction.
	[[nodiscard]] Ray ScreenPointToRay(const Vector2& screenPoint) const;
	/// Screen pixels (x, y) of a world point, and in z its depth in world units along the view
	/// direction; z is negative for points behind the camera, whose x and y are then meaningless.
	[[nodiscard]] Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
	/// The world point at `screenPoint.z` world units in front of the camera under a screen point.
	[[nodiscard]] Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;

	/// World to camera space, left-handed (camera looks along +z).
	[[nodiscard]] Matrix4 worldToCameraMatrix() const;
	/// Left-handed perspective projection to clip space with depth -1..1.
	[[nodiscard]] Matrix4 projectionMatrix() const;

private:
	float _fieldOfView = 60.0F;
	float _near = 0.3F;
	float _far = 1000.0F;
	Color _background = Color::Hex(0x87CEEB);
};

}
