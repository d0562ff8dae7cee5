#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Graphic;

/// Base of the UI elements that take the pointer (buttons, toggles, sliders). The event system sends
/// pointer events to the nearest selectable above the topmost raycast target under the pointer; a
/// selectable that is not interactable swallows them, so nothing behind it reacts either.
class Selectable : public Component {
public:
	[[nodiscard]] bool interactable() const { return _interactable; }
	void SetInteractable(bool value) { _interactable = value; }
	/// Interactable, active and enabled, and no canvas group above it forbids interaction.
	[[nodiscard]] bool IsInteractable() const;
	/// The graphic tinted grey while not interactable; the image on the same object when unset.
	[[nodiscard]] Graphic* targetGraphic() const;
	void SetTargetGraphic(Graphic* graphic);

	// Pointer events from the event system (screen pixels); only delivered while interactable.
	virtual void OnPointerDown(const Vector2& position) { (void)position; }
	virtual void OnPointerUp(const Vector2& position) { (void)position; }
	virtual void OnDrag(const Vector2& position) { (void)position; }
	/// A press and a release over this same element.
	virtual void OnPointerClick() {}

protected:
	Selectable() = default;

private:
	Ref<Graphic> _targetGraphic;
	bool _interactable = true;
};

}
