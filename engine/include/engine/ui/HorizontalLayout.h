#pragma once
#include "engine/Component.h"
#include "engine/ui/Alignment.h"

namespace engine {

/// Lays the active children with a rect transform out in a row, left to right in sibling order, each at
/// its own size, `spacing` apart, inside the padding; the row as a whole and each child across it are
/// placed by `childAlignment`. The UI system's layout pass applies it every frame.
class HorizontalLayout final : public Component {
public:
	struct Padding {
		float left = 0.0F, right = 0.0F, top = 0.0F, bottom = 0.0F;
	};

	[[nodiscard]] float spacing() const { return _spacing; }
	void SetSpacing(float spacing);
	[[nodiscard]] const Padding& padding() const { return _padding; }
	void SetPadding(const Padding& padding);
	[[nodiscard]] Alignment childAlignment() const { return _childAlignment; }
	void SetChildAlignment(Alignment alignment);

	/// Positions the children now.
	void Apply();

private:
	Padding _padding;
	float _spacing = 0.0F;
	Alignment _childAlignment = Alignment::MiddleCenter;
};

}
