#pragma once
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiDrawItem.h"

#include <cstdint>
#include <vector>

namespace engine {

class Button;
class Camera;
class Canvas;
class GameObject;
class Graphic;
class RectTransform;
class Runtime;
struct UiNode;

/// The UI of a run: the window size and UI scale, the registry of canvases, the layout pass, the event
/// system and the draw list the renderer reads. Screen coordinates are pixels with the origin at the
/// bottom-left corner of the window. Root canvases fit the reference resolution inside the window: one
/// canvas unit is the smaller of screenWidth / referenceWidth and screenHeight / referenceHeight pixels, so a
/// portrait phone matches on width and a landscape window on height, with the layout centred.
class UiSystem final {
public:
	explicit UiSystem(Runtime& runtime);
	~UiSystem();
	UiSystem(const UiSystem&) = delete;
	UiSystem& operator=(const UiSystem&) = delete;

	/// Called each frame right after Input::BeginFrame: lays the UI out, then routes this frame's
	/// pointer events.
	void ProcessInput();
	/// Places root canvases, keeps anchored positions over resized parents and runs the row layouts.
	void UpdateLayout();
	/// A rect's transform was written (moved, turned or scaled). That changes no other element's layout, so
	/// unless something else changed the next pass only adopts the element's new place, or re-runs the row
	/// layout that places it.
	void NoteRectMoved(RectTransform& rect);

	/// The window in pixels (headless default 1080 x 1920).
	[[nodiscard]] const Vector2& screenSize() const { return _screenSize; }
	void SetScreenSize(const Vector2& pixels);
	/// The canvas size the UI was designed for (1080 x 1920 portrait).
	[[nodiscard]] const Vector2& referenceResolution() const { return _referenceResolution; }
	void SetReferenceResolution(const Vector2& resolution);
	/// Pixels per canvas unit.
	[[nodiscard]] float scaleFactor() const;

	/// How every button answers a press: it shrinks to `scale` of its size in `downSeconds` and returns in
	/// `upSeconds` (seconds of scaled time). A scale of 1, the default, leaves buttons still.
	struct ButtonPressStyle {
		float scale = 1.0F;
		float downSeconds = 0.06F;
		float upSeconds = 0.12F;
	};
	[[nodiscard]] const ButtonPressStyle& buttonPressStyle() const { return _buttonPress; }
	void SetButtonPressStyle(const ButtonPressStyle& style) { _buttonPress = style; }

	/// The scene's main camera (see Camera::TryGetMain), or null.
	[[nodiscard]] Camera* TryGetMainCamera() const;

	/// Every visible image and text, back to front (canvases by sort order, then sibling order). The list
	/// is the system's own, refilled in place by the next call (so a steady frame allocates nothing).
	[[nodiscard]] const std::vector<UiDrawItem>& CollectDrawList();
	/// The topmost raycast target under a screen point, or null.
	[[nodiscard]] GameObject* RaycastTopmost(const Vector2& screenPoint) const;
	/// The pointer is over a raycast target of the UI.
	[[nodiscard]] bool IsPointerOverUi() const;
	/// Canvases that draw as layers of their own, in draw order.
	[[nodiscard]] std::vector<Canvas*> SortedCanvases() const;

	[[nodiscard]] EventSystem& eventSystem() { return _eventSystem; }
	[[nodiscard]] Runtime& runtime() const { return _runtime; }

	/// Raised before a button's own click listeners, for every click of every button.
	Event<Button&> OnButtonClicked;

	// Canvases register while they are enabled.
	void RegisterCanvas(Canvas& canvas);
	void UnregisterCanvas(Canvas& canvas);
	[[nodiscard]] int NextCanvasSequence() { return ++_canvasSequence; }

private:
	void SortCanvasesInto(std::vector<Canvas*>& layers) const;
	// Whether the layout pass reaches the element: it is active under one of this pass's root canvases.
	[[nodiscard]] bool IsLaidOut(const RectTransform& rect) const;
	// Adopts the places of the rects moved since the last pass; false when one of them sits in a row layout,
	// which only a full pass places.
	bool AdoptMovedRects();
	void ForgetMovedRects();
	UiDrawItem& NextDrawItem(const UiNode& node, const Graphic& graphic);

	Runtime& _runtime;
	EventSystem _eventSystem;
	std::vector<Ref<Canvas>> _canvases;
	// The root canvases of the current layout pass, kept to reuse the storage.
	std::vector<Ref<Canvas>> _roots;
	// The storage of the draw list and of its passes, reused frame after frame.
	std::vector<UiDrawItem> _drawList;
	std::size_t _drawCount = 0;
	std::vector<Canvas*> _drawLayers;
	std::vector<UiNode> _drawNodes;
	std::uint64_t _laidOutEpoch = 0;
	// Rects whose transforms were written since the last pass, each once.
	std::vector<Ref<RectTransform>> _movedRects;
	Vector2 _screenSize{1080.0F, 1920.0F};
	Vector2 _referenceResolution{1080.0F, 1920.0F};
	int _canvasSequence = 0;
	ButtonPressStyle _buttonPress;
};

}
