#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

/// A soft blob cast on the ground under its object: drawn flat at the object's world position, `size`
/// metres across (x by z), in `color` with its alpha scaled by the fade factor.
class DecalProjector final : public Component {
public:
	/// 1 draws the shadow at full strength, 0 hides it; values outside 0..1 are clamped.
	[[nodiscard]] float fadeFactor() const { return _fadeFactor; }
	void SetFadeFactor(float fade);

	[[nodiscard]] const Vector2& size() const { return _size; }
	void SetSize(const Vector2& size) { _size = size; }
	[[nodiscard]] const Color& color() const { return _color; }
	void SetColor(const Color& color) { _color = color; }

	/// The alpha the shadow is drawn with.
	[[nodiscard]] float DrawnAlpha() const { return _color.a * _fadeFactor; }
	[[nodiscard]] bool isVisible() const { return isActiveAndEnabled() && DrawnAlpha() > 0.0F; }

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	float _fadeFactor = 1.0F;
	Vector2 _size{1, 1};
	Color _color{0, 0, 0, 0.45F};
};

}
