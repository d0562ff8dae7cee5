#pragma once
#include "engine/Event.h"
#include "engine/ui/Selectable.h"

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
};

}
