/*
 * Walks a ray through the cells of a SpatialGrid on the x/z ground plane, nearest first. The
 * constructor clips the ray to the occupied cells and height range and prepares the distances to
 * the next cell borders; Next then hands out one cell per call, with the distance at which the ray
 * enters it, until the clipped stretch ends.
 */
#include "engine/physics/GridRayCursor.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
constexpr float Infinity = std::numeric_limits<float>::infinity();
// A ray that has passed above or below every filed item can hit none; the margin absorbs rounding.
constexpr float HeightMargin = 1.0e-3F;

// Clips the ray's travel to the slab [low, high] along one ground axis.
bool ClipSlab(float origin, float speed, float low, float high, float& enter, float& exit)
{
	if (std::fabs(speed) < 1e-12F)
		return origin >= low && origin <= high;
	float first = (low - origin) / speed;
	float last = (high - origin) / speed;
	if (first > last)
		std::swap(first, last);
	enter = std::max(enter, first);
	exit = std::min(exit, last);
	return enter <= exit;
}
}

GridRayCursor::GridRayCursor(const SpatialGrid& grid, const Ray& unitRay, float maxDistance)
	: _bounds(grid.occupied())
{
	// Written as a negated comparison so that a NaN distance is rejected too.
	if (_bounds.IsEmpty() || !(maxDistance >= 0.0F))
		return;
	const float size = grid.cellSize();
	float enter = 0.0F;
	float exit = maxDistance;
	const Vector3& origin = unitRay.origin;
	const Vector3& direction = unitRay.direction;
	// Cell n spans n * size to (n + 1) * size, so the far side needs maxX + 1: cells 0 to 4 of
	// size 2 cover 0 to 10.
	if (!ClipSlab(origin.x, direction.x, static_cast<float>(_bounds.minX) * size,
			static_cast<float>(_bounds.maxX + 1) * size, enter, exit) ||
		!ClipSlab(origin.z, direction.z, static_cast<float>(_bounds.minZ) * size,
			static_cast<float>(_bounds.maxZ + 1) * size, enter, exit) ||
		!ClipSlab(origin.y, direction.y, grid.occupiedLow() - HeightMargin, grid.occupiedHigh() + HeightMargin, enter,
			exit))
		return;
	_current = enter;
	_end = exit;
	const Vector3 start = origin + direction * enter;
	// A ray entering exactly on the far border floors to one cell beyond it, and rounding can do
	// the same; the clamp brings it back.
	_x = std::clamp(static_cast<int>(std::floor(start.x / size)), _bounds.minX, _bounds.maxX);
	_z = std::clamp(static_cast<int>(std::floor(start.z / size)), _bounds.minZ, _bounds.maxZ);
	_stepX = direction.x > 0.0F ? 1 : (direction.x < 0.0F ? -1 : 0);
	_stepZ = direction.z > 0.0F ? 1 : (direction.z < 0.0F ? -1 : 0);
	_deltaX = _stepX != 0 ? size / std::fabs(direction.x) : Infinity;
	_deltaZ = _stepZ != 0 ? size / std::fabs(direction.z) : Infinity;
	// Distance from the ray's origin to the next x border. With size 2, origin 1, direction 0.5
	// and cell 0 it is (2 - 1) / 0.5 = 2, and further borders follow every 4.
	_nextX = _stepX != 0 ? (static_cast<float>(_x + (_stepX > 0 ? 1 : 0)) * size - origin.x) / direction.x : Infinity;
	_nextZ = _stepZ != 0 ? (static_cast<float>(_z + (_stepZ > 0 ? 1 : 0)) * size - origin.z) / direction.z : Infinity;
	_done = false;
}

std::optional<GridCellVisit> GridRayCursor::Next()
{
	if (_done)
		return std::nullopt;
	const GridCellVisit visit{_x, _z, _current};
	if (_nextX < _nextZ) {
		_current = std::max(_current, _nextX);
		_x += _stepX;
		_nextX += _deltaX;
	} else {
		_current = std::max(_current, _nextZ);
		_z += _stepZ;
		_nextZ += _deltaZ;
	}
	// A vertical ray has no step on either axis, so it visits a single cell.
	if (_current > _end || !_bounds.Contains(_x, _z) || (_stepX == 0 && _stepZ == 0))
		_done = true;
	return visit;
}

}
