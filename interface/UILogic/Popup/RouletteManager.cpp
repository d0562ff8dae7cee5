/*
 * Swings an arrow along a row of cells and reads off the multiplier of the cell nearest to it.
 * While the roulette is active, Update moves the arrow each frame and turns it at the outer edges
 * of the first and last cells. GetMultiplier can be called at any time, moving or stopped, and
 * measures from where the arrow stands.
 */
#include "interface/UILogic/Popup/RouletteManager.h"

#include "interface/UILogic/Popup/RouletteMultiplierElement.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <string>
#include <limits>

namespace Kestrane::GameLogic {

RouletteManager::RouletteManager(engine::RectTransform* arrowRect, const std::vector<RouletteMultiplierElement*>& cells)
	: arrow(arrowRect)
{
	for (RouletteMultiplierElement* cell : cells)
		multipliers.emplace_back(cell);
}

void RouletteManager::Update()
{
	engine::RectTransform* pointer = arrow.Get();
	if (!_isRouletteActive || pointer == nullptr)
		return;
	engine::Vector2 position = pointer->anchoredPosition();
	// Scaling by the frame time keeps the speed the same at any frame rate: 200 units per second
	// over a 0.02 second frame gives a step of 4.
	const float step = movementSpeed * runtime().time().deltaTime();
	// The step is not clamped: the arrow may stand past an edge for one frame before it turns.
	if (_isMovingRight) {
		position.x += step;
		if (position.x >= GetRightEdge())
			_isMovingRight = false;
	} else {
		position.x -= step;
		if (position.x <= GetLeftEdge())
			_isMovingRight = true;
	}
	pointer->SetAnchoredPosition(position);
}

// A side of -1 gives the left edge and 1 the right. With the cell at local x 100 and a width of
// 60, the results are 70 and 130. A missing arrow or rectangle gives 0.
float RouletteManager::EdgeOf(const RouletteMultiplierElement* cell, float side) const
{
	engine::RectTransform* pointer = arrow.Get();
	engine::RectTransform* rect = cell != nullptr ? cell->RectTransform() : nullptr;
	if (pointer == nullptr || rect == nullptr)
		return 0.0F;
	const engine::Transform* parent = pointer->transform().parent();
	const engine::Vector3 world = rect->transform().position();
	// The cell may sit under another parent, so its position goes through world space into the
	// space of the arrow's parent.
	const engine::Vector3 local = parent != nullptr ? parent->InverseTransformPoint(world) : world;
	return local.x + side * rect->rect().width * 0.5F;
}

float RouletteManager::GetLeftEdge() const
{
	// Relies on the cells being listed from left to right; the list is not sorted here.
	return multipliers.empty() ? 0.0F : EdgeOf(multipliers.front().Get(), -1.0F);
}

float RouletteManager::GetRightEdge() const
{
	return multipliers.empty() ? 0.0F : EdgeOf(multipliers.back().Get(), 1.0F);
}

RouletteMultiplierElement* RouletteManager::GetClosestMultiplier() const
{
	engine::RectTransform* pointer = arrow.Get();
	if (pointer == nullptr)
		return nullptr;
	// World positions are compared on both sides, so the cells and the arrow need not share a
	// parent.
	const float arrowX = pointer->transform().position().x;
	RouletteMultiplierElement* closest = nullptr;
	float best = std::numeric_limits<float>::max();
	for (const auto& handle : multipliers) {
		RouletteMultiplierElement* cell = handle.Get();
		if (cell == nullptr)
			continue;
		const float distance = std::abs(arrowX - cell->transform().position().x);
		// Strictly less, so a tie keeps the earlier cell: an arrow at 50 between cells at 0 and
		// 100 picks the one at 0.
		if (distance < best) {
			best = distance;
			closest = cell;
		}
	}
	return closest;
}

float RouletteManager::GetMultiplier() const
{
	if (const RouletteMultiplierElement* closest = GetClosestMultiplier())
		return closest->MultiplierValue;
	// Reached when there is no arrow or no live cell; a factor of 1 leaves a multiplied amount
	// unchanged.
	engine::Log::Error(std::string(NoMultiplierError) + " (" + gameObject().name() + ")");
	return 1.0F;
}

}
