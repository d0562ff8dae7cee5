#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Camera;
class RectTransform;

/// How a root canvas reaches the screen.
enum class RenderMode {
	/// Drawn over everything, in screen pixels.
	ScreenSpaceOverlay,
	/// Placed `planeDistance` in front of a camera and drawn by it; without a camera it acts as an overlay.
	ScreenSpaceCamera,
};

/// A surface that UI elements are laid out on. A root canvas covers the window: its size in canvas units
/// is the window size divided by the UI scale factor (the reference resolution is matched on width), and
/// the UI system drives its transform so that, on an overlay canvas, world x and y are screen pixels.
/// Keep a root canvas under unscaled parents: its local scale is set to the UI scale.
/// A canvas inside another one is a plain element of it unless it overrides the sorting.
/// Canvases draw in ascending sort order (overlays after camera canvases); within one canvas children
/// draw in sibling order, later siblings on top.
class Canvas final : public Component {
public:
	[[nodiscard]] RenderMode renderMode() const { return _renderMode; }
	void SetRenderMode(RenderMode mode) { _renderMode = mode; }
	/// The camera of a ScreenSpaceCamera canvas; it may be destroyed (the canvas then acts as an overlay).
	[[nodiscard]] Camera* worldCamera() const { return _worldCamera.Get(); }
	void SetWorldCamera(Camera* camera);
	/// World units between the camera and a ScreenSpaceCamera canvas.
	[[nodiscard]] float planeDistance() const { return _planeDistance; }
	void SetPlaneDistance(float distance) { _planeDistance = distance; }
	[[nodiscard]] int sortOrder() const { return _sortOrder; }
	void SetSortOrder(int order) { _sortOrder = order; }
	/// A modal layer (a popup that waits for an answer) takes every tap from the layers of a lower sort
	/// order, whatever their render mode: a camera-space popup over an overlay HUD keeps the HUD's buttons
	/// out of reach. Applies to a sorting root; off by default.
	[[nodiscard]] bool modal() const { return _modal; }
	void SetModal(bool value) { _modal = value; }
	/// A nested canvas with its own sort order draws as a separate layer.
	[[nodiscard]] bool overrideSorting() const { return _overrideSorting; }
	void SetOverrideSorting(bool value) { _overrideSorting = value; }

	/// No enabled canvas above this one.
	[[nodiscard]] bool isRootCanvas() const;
	/// The root of this canvas's tree (itself when it is a root).
	[[nodiscard]] const Canvas& rootCanvas() const;
	[[nodiscard]] Canvas& rootCanvas();
	/// The render mode that applies: the root canvas's one, and overlay when its camera is gone.
	[[nodiscard]] RenderMode effectiveRenderMode() const;
	/// Draws as a layer of its own (a root canvas, or a nested one that overrides sorting).
	[[nodiscard]] bool isSortingRoot() const { return isRootCanvas() || _overrideSorting; }
	/// The size of a root canvas in canvas units.
	[[nodiscard]] Vector2 canvasSize() const;
	/// Pixels per canvas unit.
	[[nodiscard]] float scaleFactor() const;
	/// Screen pixels (bottom-left origin) of a world point on this canvas.
	[[nodiscard]] Vector2 WorldToScreenPoint(const Vector3& worldPoint) const;
	/// The world point on this canvas's plane under a screen point.
	[[nodiscard]] Vector3 ScreenToWorldPoint(const Vector2& screenPoint) const;
	/// Order of creation, used to break sort-order ties.
	[[nodiscard]] int sequence() const { return _sequence; }

	/// Places a root canvas's transform over the window (the layout pass calls it every frame).
	void DriveRootTransform();

protected:
	void Awake() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	Ref<Camera> _worldCamera;
	RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
	float _planeDistance = 100.0F;
	int _sortOrder = 0;
	int _sequence = 0;
	bool _overrideSorting = false;
	bool _modal = false;
};

}
