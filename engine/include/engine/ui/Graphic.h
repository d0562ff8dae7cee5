#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

/// Base of the visible UI elements (images and texts): a colour and whether it catches the pointer.
class Graphic : public Component {
public:
	[[nodiscard]] const Color& color() const { return _color; }
	void SetColor(const Color& color) { _color = color; }
	/// A raycast target catches pointer presses over its rectangle and stops them reaching what is below.
	[[nodiscard]] bool raycastTarget() const { return _raycastTarget; }
	void SetRaycastTarget(bool value) { _raycastTarget = value; }

protected:
	Graphic() = default;

private:
	Color _color = Color::White();
	bool _raycastTarget = true;
};

}
