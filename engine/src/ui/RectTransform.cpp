/*
 * Lays out a UI rectangle from anchors, pivot, size delta and anchored position, all relative to
 * the parent's rectangle. The transform can also be moved directly, so the two are kept in step:
 * PullIfMoved() derives the anchored position from an outside move, and Apply() writes the
 * position from the anchored one. Both record the transform version and anchor reference they saw,
 * which Refresh() compares to decide which way to sync. Setters pull first and change afterwards.
 */
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {

namespace {

// Looks at the direct parent alone; a plain transform in between cuts the link to rectangles
// further up.
RectTransform* TryGetParentRect(const Transform& transform)
{
	const Transform* parent = transform.parent();
	return parent != nullptr ? parent->gameObject().TryGetComponent<RectTransform>() : nullptr;
}

}

RectTransform& RectTransform::Ensure(GameObject& object)
{
	if (auto* existing = object.TryGetComponent<RectTransform>())
		return *existing;
	return object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(const Vector2& anchor) { SetAnchors(anchor, _anchorMax); }

void RectTransform::SetAnchorMax(const Vector2& anchor) { SetAnchors(_anchorMin, anchor); }

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max)
{
	// An outside move must be read against the old anchors. Pulled after the change, it would give
	// a different anchored position.
	PullIfMoved();
	_anchorMin = min;
	_anchorMax = max;
	runtime().NoteRectSizeChange();
	Apply();
}

void RectTransform::SetPivot(const Vector2& pivot)
{
	PullIfMoved();
	_pivot = pivot;
	runtime().NoteLayoutChange();
	Apply();
}

// No Apply() is needed, because the anchor reference does not depend on this element's size delta.
void RectTransform::SetSizeDelta(const Vector2& sizeDelta)
{
	PullIfMoved();
	_sizeDelta = sizeDelta;
	runtime().NoteRectSizeChange();
}

Vector2 RectTransform::anchoredPosition() const
{
	PullIfMoved();
	return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(const Vector2& position)
{
	PullIfMoved();
	_anchoredPosition = position;
	// Apply moves the element if its place changes, which is all the layout needs to know.
	Apply();
}

Vector2 RectTransform::size() const
{
	// Sizes chain up to the root canvas; each is worked out once until something they read changes.
	const std::uint64_t epoch = runtime().sizeEpoch();
	if (_sizeEpoch != epoch) {
		const Rect parent = parentRect();
		// Anchors spanning 0.25 to 0.75 of a parent 400 wide, with a delta of 20, give 400 * 0.5 +
		// 20 = 220. With equal anchors the size is just the delta.
		_size = Vector2{parent.width, parent.height} * (_anchorMax - _anchorMin) + _sizeDelta;
		_sizeEpoch = epoch;
	}
	return _size;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
	const Rect parent = parentRect();
	const int index = axis == Axis::Horizontal ? 0 : 1;
	const float parentSize = index == 0 ? parent.width : parent.height;
	Vector2 delta = _sizeDelta;
	// Solves the formula in size() for the delta: a size of 300 in a 400 wide parent with anchors
	// 0.25 to 0.75 needs 100.
	delta[index] = size - parentSize * (_anchorMax[index] - _anchorMin[index]);
	SetSizeDelta(delta);
}

// Local rectangle with the pivot at the origin: a 200 wide element with pivot 0.5 starts at x =
// -100.
Rect RectTransform::rect() const
{
	const Vector2 extent = size();
	return {-_pivot.x * extent.x, -_pivot.y * extent.y, extent.x, extent.y};
}

// Corners run lower left, upper left, upper right, lower right.
std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
	const Rect local = rect();
	const Transform& own = transform();
	return {own.TransformPoint({local.x, local.y, 0.0F}), own.TransformPoint({local.x, local.y + local.height, 0.0F}),
		own.TransformPoint({local.x + local.width, local.y + local.height, 0.0F}),
		own.TransformPoint({local.x + local.width, local.y, 0.0F})};
}

Rect RectTransform::screenRect() const
{
	const Canvas* canvas = TryGetCanvas();
	Vector2 low{0, 0};
	Vector2 high{0, 0};
	bool first = true;
	for (const Vector3& corner : GetWorldCorners()) {
		const Vector2 point = canvas != nullptr ? canvas->WorldToScreenPoint(corner) : Vector2{corner.x, corner.y};
		// The first corner replaces the initial zeros, which would otherwise stretch the box to
		// the screen origin. A rotated element yields its upright bounding box.
		low = first ? point : glm::min(low, point);
		high = first ? point : glm::max(high, point);
		first = false;
	}
	return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Vector2 RectTransform::screenPosition() const
{
	const Vector3 world = transform().position();
	const Canvas* canvas = TryGetCanvas();
	return canvas != nullptr ? canvas->WorldToScreenPoint(world) : Vector2{world.x, world.y};
}

void RectTransform::SetScreenPosition(const Vector2& screenPoint)
{
	Canvas* canvas = TryGetCanvas();
	// The layout places a root canvas over the window; place it now, so that a point set before the first
	// layout (while a scene is being built) is not carried off when the canvas moves under this element.
	if (canvas != nullptr)
		canvas->rootCanvas().DriveRootTransform();
	// Without a camera canvas the element keeps its depth; with one, the point is put on the
	// canvas plane instead.
	Vector3 world{screenPoint.x, screenPoint.y, transform().position().z};
	if (canvas != nullptr && canvas->effectiveRenderMode() == RenderMode::ScreenSpaceCamera)
		world = canvas->ScreenToWorldPoint(screenPoint);
	transform().SetPosition(world);
}

Rect RectTransform::parentRect() const
{
	const RectTransform* parent = TryGetParentRect(transform());
	return parent != nullptr ? parent->rect() : Rect{};
}

Canvas* RectTransform::TryGetCanvas() const
{
	for (const Transform* node = &transform(); node != nullptr; node = node->parent())
		if (auto* canvas = node->gameObject().TryGetComponent<Canvas>(); canvas != nullptr && canvas->enabled())
			return canvas;
	return nullptr;
}

// An outside move takes priority: the element stays put and its anchored position is recomputed.
// Otherwise a changed reference, such as from a resized parent, moves the element.
void RectTransform::Refresh()
{
	if (IsDrivenByCanvas())
		return;
	if (transform().version() != _syncedVersion)
		PullIfMoved();
	else if (AnchorReference() != _syncedReference)
		Apply();
}

// Point in the parent's space from which the anchored position is measured. With the parent at x =
// -200 and 400 wide, anchors 0.25 to 0.75 and pivot 0.5 give -200 + 400 * 0.5 = 0.
Vector2 RectTransform::AnchorReference() const
{
	const Rect parent = parentRect();
	const Vector2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
	return parent.min() + Vector2{parent.width, parent.height} * anchor;
}

// An enabled root canvas has its transform set by DriveRootTransform(), so Apply() and Refresh()
// must not write over it.
bool RectTransform::IsDrivenByCanvas() const
{
	const auto* canvas = gameObject().TryGetComponent<Canvas>();
	return canvas != nullptr && canvas->enabled() && canvas->isRootCanvas();
}

void RectTransform::PullIfMoved() const
{
	const std::uint64_t version = transform().version();
	if (version == _syncedVersion)
		return;
	const Vector2 reference = AnchorReference();
	const Vector3& local = transform().localPosition();
	_anchoredPosition = Vector2{local.x, local.y} - reference;
	_syncedReference = reference;
	_syncedVersion = version;
}

void RectTransform::Apply()
{
	if (IsDrivenByCanvas())
		return;
	const Vector2 reference = AnchorReference();
	const Vector3 local = transform().localPosition();
	const Vector3 wanted{reference.x + _anchoredPosition.x, reference.y + _anchoredPosition.y, local.z};
	if (wanted != local)
		transform().SetLocalPosition(wanted);
	_syncedReference = reference;
	// Read after the write, so this element's own move is not taken for an outside one.
	_syncedVersion = transform().version();
}

}
