/*
 * Keeps a value within a range, reports changes and shows the value by stretching a fill
 * rectangle. Pointer input becomes a fraction of the slider's screen width and passes through
 * SetValue() like other changes.
 */
#include "engine/ui/Slider.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetRange(float minValue, float maxValue)
{
	_minValue = minValue;
	_maxValue = maxValue;
	SetValue(_value);
	UpdateFill();
}

void Slider::SetValue(float value)
{
	const float previous = _value;
	SetValueWithoutNotify(value);
	// Compares stored values after limiting and rounding: with whole numbers on, going from 3 to
	// 3.2 raises nothing.
	if (_value != previous)
		OnValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value)
{
	_value = Constrain(value);
	UpdateFill();
}

float Slider::normalizedValue() const
{
	const float span = _maxValue - _minValue;
	// A near-zero span gives 0 and avoids the division. Reversed ranges work: from 10 to 0, a
	// value of 2.5 gives -7.5 / -10 = 0.75.
	return std::abs(span) < math::Epsilon ? 0.0F : math::Clamp01((_value - _minValue) / span);
}

void Slider::SetNormalizedValue(float fraction) { SetValue(_minValue + (_maxValue - _minValue) * math::Clamp01(fraction)); }

void Slider::SetWholeNumbers(bool value)
{
	_wholeNumbers = value;
	SetValue(_value);
}

void Slider::SetFillRect(RectTransform* fill)
{
	_fillRect = fill;
	UpdateFill();
}

void Slider::OnPointerDown(const Vector2& position) { OnDrag(position); }

void Slider::OnDrag(const Vector2& position)
{
	const auto* rect = gameObject().TryGetComponent<RectTransform>();
	if (rect == nullptr)
		return;
	const Rect area = rect->screenRect();
	if (area.width > 0.0F)
		SetNormalizedValue((position.x - area.x) / area.width);
}

float Slider::Constrain(float value) const
{
	// Ordered first because std::clamp needs low <= high, and the range may be reversed.
	const float low = std::min(_minValue, _maxValue);
	const float high = std::max(_minValue, _maxValue);
	const float clamped = std::clamp(value, low, high);
	return _wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::UpdateFill()
{
	RectTransform* fill = _fillRect.Get();
	if (fill == nullptr)
		return;
	// Set only on change: new anchors re-lay the interface out.
	const Vector2 low{0.0F, fill->anchorMin().y};
	// The right anchor follows the value, so 0.75 fills three quarters of the parent's width; the
	// vertical anchors stay as they were.
	const Vector2 high{normalizedValue(), fill->anchorMax().y};
	if (fill->anchorMin() != low || fill->anchorMax() != high)
		fill->SetAnchors(low, high);
}

}
