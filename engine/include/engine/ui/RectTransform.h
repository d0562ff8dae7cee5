#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

#include <array>
#include <cstdint>

namespace engine {

class Canvas;

/// An axis-aligned rectangle: `x`, `y` is the lower-left corner (y grows upwards).
struct Rect {
	float x = 0.0F, y = 0.0F, width = 0.0F, height = 0.0F;

	[[nodiscard]] Vector2 min() const { return {x, y}; }
	[[nodiscard]] Vector2 max() const { return {x + width, y + height}; }
	[[nodiscard]] Vector2 center() const { return {x + width * 0.5F, y + height * 0.5F}; }
	/// Edges included, so a point on the border of two rectangles hits both.
	[[nodiscard]] bool Contains(const Vector2& point) const
	{
		return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
	}
	bool operator==(const Rect&) const = default;
};

/// The layout rectangle of a UI element, in the units of its canvas (reference pixels).
/// The object's Transform still carries the element's place: its local position is kept equal to the
/// anchor reference point plus `anchoredPosition`, so tweens and world-position writes move the element
/// and the anchored position follows. When the parent rectangle changes size, the UI system's layout
/// pass moves the element so that its anchored position is kept.
class RectTransform final : public Component {
public:
	enum class Axis { Horizontal, Vertical };

	/// The object's rect transform, added when it has none (UI builders call this first).
	static RectTransform& Ensure(GameObject& object);

	/// Anchors as fractions of the parent rectangle (0,0 lower-left, 1,1 upper-right).
	[[nodiscard]] const Vector2& anchorMin() const { return _anchorMin; }
	void SetAnchorMin(const Vector2& anchor);
	[[nodiscard]] const Vector2& anchorMax() const { return _anchorMax; }
	void SetAnchorMax(const Vector2& anchor);
	void SetAnchors(const Vector2& min, const Vector2& max);
	/// The point the element turns and scales around, as a fraction of its own rectangle.
	[[nodiscard]] const Vector2& pivot() const { return _pivot; }
	void SetPivot(const Vector2& pivot);
	/// Size beyond the anchored part of the parent (the plain size when both anchors coincide).
	[[nodiscard]] const Vector2& sizeDelta() const { return _sizeDelta; }
	void SetSizeDelta(const Vector2& sizeDelta);
	/// The pivot's offset from the anchor reference point, canvas units.
	[[nodiscard]] Vector2 anchoredPosition() const;
	void SetAnchoredPosition(const Vector2& position);

	/// The size of the rectangle, canvas units.
	[[nodiscard]] Vector2 size() const;
	/// Sets the size along one axis and keeps the other (and the anchors).
	void SetSizeWithCurrentAnchors(Axis axis, float size);
	void SetWidth(float width) { SetSizeWithCurrentAnchors(Axis::Horizontal, width); }
	void SetHeight(float height) { SetSizeWithCurrentAnchors(Axis::Vertical, height); }
	/// The rectangle in the element's own space (its pivot at the origin).
	[[nodiscard]] Rect rect() const;
	/// Lower-left, upper-left, upper-right, lower-right corners in world space.
	[[nodiscard]] std::array<Vector3, 4> GetWorldCorners() const;
	/// The screen-space bounds in pixels (bottom-left origin), through the element's canvas.
	[[nodiscard]] Rect screenRect() const;
	/// The pivot's place on screen, pixels.
	[[nodiscard]] Vector2 screenPosition() const;
	/// Moves the element so that its pivot lands on a screen point (pixels).
	void SetScreenPosition(const Vector2& screenPoint);

	/// The rectangle this element's anchors refer to, in the parent's space; zero without one.
	[[nodiscard]] Rect parentRect() const;
	/// The nearest enabled canvas on this object or above it, or null.
	[[nodiscard]] Canvas* TryGetCanvas() const;

	/// Layout pass hook: re-applies the anchored position when the parent rectangle moved or resized,
	/// or adopts the transform's position when something else wrote it.
	void Refresh();

private:
	friend class UiSystem;

	[[nodiscard]] Vector2 AnchorReference() const;
	[[nodiscard]] bool IsDrivenByCanvas() const;
	void PullIfMoved() const;
	void Apply();

	Vector2 _anchorMin{0.5F, 0.5F};
	Vector2 _anchorMax{0.5F, 0.5F};
	Vector2 _pivot{0.5F, 0.5F};
	Vector2 _sizeDelta{100.0F, 100.0F};
	mutable Vector2 _anchoredPosition{0.0F, 0.0F};
	mutable Vector2 _syncedReference{0.0F, 0.0F};
	mutable std::uint64_t _syncedVersion = UINT64_MAX;
	mutable Vector2 _size{0.0F, 0.0F};
	mutable std::uint64_t _sizeEpoch = 0;
	// Listed among the UI system's moved rects for the next layout pass.
	bool _moveNoted = false;
};

}
