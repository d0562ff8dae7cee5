#pragma once
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

/// A value between `minValue` and `maxValue` shown by a fill rectangle that grows from the left.
/// Dragging the pointer over an interactable slider sets the value from the pointer's x.
class Slider final : public Selectable {
public:
	/// Raised with the new value whenever it changes.
	Event<float> OnValueChanged;

	[[nodiscard]] float minValue() const { return _minValue; }
	[[nodiscard]] float maxValue() const { return _maxValue; }
	/// Sets the range; the value is clamped into it.
	void SetRange(float minValue, float maxValue);
	[[nodiscard]] float value() const { return _value; }
	/// Clamps to the range; raises OnValueChanged when the value changes.
	void SetValue(float value);
	void SetValueWithoutNotify(float value);
	/// The value as a fraction of the range, 0..1 (0 when the range is empty).
	[[nodiscard]] float normalizedValue() const;
	void SetNormalizedValue(float fraction);
	/// Whole numbers only.
	[[nodiscard]] bool wholeNumbers() const { return _wholeNumbers; }
	void SetWholeNumbers(bool value);
	/// The rectangle whose right anchor follows the value (usually a stretched child image).
	void SetFillRect(RectTransform* fill);

	void OnPointerDown(const Vector2& position) override;
	void OnDrag(const Vector2& position) override;

private:
	[[nodiscard]] float Constrain(float value) const;
	void UpdateFill();

	Ref<RectTransform> _fillRect;
	float _minValue = 0.0F;
	float _maxValue = 1.0F;
	float _value = 0.0F;
	bool _wholeNumbers = false;
};

}
