#pragma once
#include "engine/physics/Ray.h"
#include "engine/physics/SpatialGrid.h"

#include <optional>

namespace engine {

/// One grid cell a ray passes, with the distance along the ray at which it enters the cell.
struct GridCellVisit {
	int x = 0;
	int z = 0;
	float enterDistance = 0.0F;
};

/// Walks the cells of a SpatialGrid that a ray crosses, nearest first, within the grid's occupied
/// cells, the heights its items reach and the ray's maximum distance. Large items are not cells; callers test them on their own.
class GridRayCursor final {
public:
	/// `unitRay` must have a unit direction; `maxDistance` may be infinite.
	GridRayCursor(const SpatialGrid& grid, const Ray& unitRay, float maxDistance);

	/// The next cell along the ray, or none once the ray has left the occupied cells or its range.
	[[nodiscard]] std::optional<GridCellVisit> Next();

private:
	int _x = 0, _z = 0;
	int _stepX = 0, _stepZ = 0;
	float _nextX = 0.0F, _nextZ = 0.0F;
	float _deltaX = 0.0F, _deltaZ = 0.0F;
	float _current = 0.0F;
	float _end = 0.0F;
	CellRect _bounds;
	bool _done = true;
};

}
