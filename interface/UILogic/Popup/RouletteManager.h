#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace engine {
class RectTransform;
}

namespace Kestrane::GameLogic {

class RouletteMultiplierElement;

/// The win popup's multiplier roulette: an arrow that swings left and right along a row of cells;
/// the cell nearest the arrow gives the multiplier.
class RouletteManager final : public engine::Component {
public:
	static constexpr const char* NoMultiplierError = "Smth went wrong with calculating nearest roulette multiplier";

	RouletteManager() = default;
	RouletteManager(engine::RectTransform* arrow, const std::vector<RouletteMultiplierElement*>& multipliers);

	void Run() { _isRouletteActive = true; }
	/// Holds the arrow where it is; the direction is kept.
	void Stop() { _isRouletteActive = false; }
	/// The nearest cell's multiplier; 1 (and an error) when there is no cell.
	[[nodiscard]] float GetMultiplier() const;
	/// The cell nearest the arrow along x (the earliest of equally near ones), or null.
	[[nodiscard]] RouletteMultiplierElement* GetClosestMultiplier() const;
	/// The outer edges of the first and last cells in the arrow parent's space.
	[[nodiscard]] float GetLeftEdge() const;
	[[nodiscard]] float GetRightEdge() const;
	[[nodiscard]] bool isRouletteActive() const { return _isRouletteActive; }
	[[nodiscard]] bool isMovingRight() const { return _isMovingRight; }

	/// Units of the arrow's anchored position per second.
	float movementSpeed = 200.0F;

protected:
	void Update() override;

private:
	[[nodiscard]] float EdgeOf(const RouletteMultiplierElement* cell, float side) const;

	engine::Ref<engine::RectTransform> arrow;
	std::vector<engine::Ref<RouletteMultiplierElement>> multipliers;
	bool _isMovingRight = true;
	bool _isRouletteActive = false;
};

}
