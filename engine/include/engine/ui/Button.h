#pragma once
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Selectable.h"

#include <optional>

namespace engine {

/// A clickable element: a press and a release over it, while it is interactable, raise OnClick.
class Button final : public Selectable {
public:
	/// Raised for each click, after the UI system's OnButtonClicked hook.
	Event<> OnClick;
	/// Raised when the pointer goes down on the button (the moment a press sound belongs to).
	Event<> OnPressed;

	void OnPointerDown(const Vector2& position) override;
	void OnPointerClick() override;

private:
	void PlayPress();

	SequenceHandle _press;
	// The scale the button returns to after a press, read at its first press.
	std::optional<Vector3> _restScale;
};

}
