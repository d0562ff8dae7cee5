#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class RectTransform;
}

namespace Kestrane::GameLogic {

/// One cell of the win roulette with the multiplier it pays.
class RouletteMultiplierElement final : public engine::Component {
public:
	RouletteMultiplierElement() = default;
	explicit RouletteMultiplierElement(float multiplierValue) : MultiplierValue(multiplierValue) {}

	/// The cell's own rectangle; null until the cell is created.
	[[nodiscard]] engine::RectTransform* RectTransform() const { return _rectTransform.Get(); }

	float MultiplierValue = 1.0F;

protected:
	void Awake() override;

private:
	engine::Ref<engine::RectTransform> _rectTransform;
};

}
