/*
 * Places active child rectangles side by side in a row, inside the padding and aligned as a group.
 * The setters store a value and report a layout change; Apply() measures the row first and then
 * positions it.
 */
#include "engine/ui/HorizontalLayout.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine {

void HorizontalLayout::SetSpacing(float spacing)
{
	_spacing = spacing;
	runtime().NoteLayoutChange();
}

void HorizontalLayout::SetPadding(const Padding& padding)
{
	_padding = padding;
	runtime().NoteLayoutChange();
}

void HorizontalLayout::SetChildAlignment(Alignment alignment)
{
	_childAlignment = alignment;
	runtime().NoteLayoutChange();
}

void HorizontalLayout::Apply()
{
	const auto* own = gameObject().TryGetComponent<RectTransform>();
	if (own == nullptr)
		return;
	std::vector<RectTransform*> row;
	float total = 0.0F;
	for (Transform* child : transform().children()) {
		auto* rect = child->gameObject().TryGetComponent<RectTransform>();
		if (rect == nullptr || !child->gameObject().activeSelf())
			continue;
		// Spacing goes between children and not before the first: widths 100 and 50 with spacing
		// 10 total 160.
		total += rect->size().x + (row.empty() ? 0.0F : _spacing);
		row.push_back(rect);
	}
	const Rect area = own->rect();
	const float innerWidth = area.width - _padding.left - _padding.right;
	const float innerHeight = area.height - _padding.top - _padding.bottom;
	// Leftover width is shared out by the alignment fraction: inner width 200, total 160 and
	// fraction 0.5 shift the row by 20.
	float x = area.x + _padding.left + (innerWidth - total) * HorizontalFraction(_childAlignment);
	for (RectTransform* rect : row) {
		const Vector2 extent = rect->size();
		const float y = area.y + _padding.bottom + (innerHeight - extent.y) * VerticalFraction(_childAlignment);
		Transform& node = rect->transform();
		// A child's position is that of its pivot, so the pivot's offset is added to the lower
		// left corner.
		const Vector3 wanted{x + rect->pivot().x * extent.x, y + rect->pivot().y * extent.y, node.localPosition().z};
		if (node.localPosition() != wanted)
			node.SetLocalPosition(wanted);
		x += extent.x + _spacing;
	}
}

}
