#pragma once
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <vector>

namespace engine {

class GameObject;
class Selectable;
class UiSystem;

/// Routes pointer events to UI elements. A press goes to the nearest selectable above the topmost
/// raycast target under the pointer (a plain raycast-target image stops it there, reaching nothing);
/// a click is a press and a release over the same selectable while it stays interactable.
class EventSystem final {
public:
	explicit EventSystem(UiSystem& ui) : _ui(ui) {}

	/// Replays one frame's pointer changes in order.
	void Process(const std::vector<PointerEvent>& events);

	/// The selectable that took the current press, or null.
	[[nodiscard]] Selectable* TryGetPressed() const { return _pressed.Get(); }
	/// Some raycast target of the UI is under this screen point.
	[[nodiscard]] bool IsPointerOverUi(const Vector2& screenPoint) const;
	/// The selectable that owns a hit object: the first enabled one on it or above it.
	[[nodiscard]] static Selectable* TryFindSelectable(GameObject* hit);

private:
	void PointerDown(const Vector2& position);
	void PointerUp(const Vector2& position);

	UiSystem& _ui;
	Ref<Selectable> _pressed;
};

}
