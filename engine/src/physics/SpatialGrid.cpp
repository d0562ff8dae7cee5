#include "engine/physics/SpatialGrid.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {
// Coordinates beyond this are clamped so that a stray far-away collider cannot overflow the cell index.
constexpr float CellCoordinateLimit = 1.0e9F;

int CellOf(float coordinate, float inverseCellSize)
{
	return static_cast<int>(std::floor(std::clamp(coordinate * inverseCellSize, -CellCoordinateLimit,
		CellCoordinateLimit)));
}
}

CellRect CellRect::Intersect(const CellRect& other) const
{
	return {std::max(minX, other.minX), std::max(minZ, other.minZ), std::min(maxX, other.maxX),
		std::min(maxZ, other.maxZ)};
}

CellRect CellRect::Union(const CellRect& other) const
{
	if (IsEmpty())
		return other;
	if (other.IsEmpty())
		return *this;
	return {std::min(minX, other.minX), std::min(minZ, other.minZ), std::max(maxX, other.maxX),
		std::max(maxZ, other.maxZ)};
}

SpatialGrid::SpatialGrid(float cellSize) : _cellSize(cellSize), _inverseCellSize(1.0F / cellSize)
{
	assert(cellSize > 0.0F && "SpatialGrid: the cell size must be positive");
}

void SpatialGrid::SetCellSize(float cellSize)
{
	assert(cellSize > 0.0F && "SpatialGrid: the cell size must be positive");
	_cellSize = cellSize;
	_inverseCellSize = 1.0F / cellSize;
	_cells.clear();
	_large.clear();
	_occupied = {};
	for (std::size_t id = 0; id < _items.size(); ++id)
		if (_items[id].present)
			File(static_cast<int>(id));
}

CellRect SpatialGrid::RectOf(const Bounds& bounds) const
{
	const Vector3 low = bounds.min();
	const Vector3 high = bounds.max();
	return {CellOf(low.x, _inverseCellSize), CellOf(low.z, _inverseCellSize), CellOf(high.x, _inverseCellSize),
		CellOf(high.z, _inverseCellSize)};
}

const std::vector<int>* SpatialGrid::TryGetCell(int x, int z) const
{
	const auto found = _cells.find(Key(x, z));
	return found == _cells.end() ? nullptr : &found->second;
}

bool SpatialGrid::Contains(int id) const
{
	return id >= 0 && static_cast<std::size_t>(id) < _items.size() && _items[static_cast<std::size_t>(id)].present;
}

void SpatialGrid::Insert(int id, const Bounds& bounds)
{
	assert(id >= 0 && "SpatialGrid: ids are non-negative");
	if (static_cast<std::size_t>(id) >= _items.size())
		_items.resize(static_cast<std::size_t>(id) + 1);
	Item& item = _items[static_cast<std::size_t>(id)];
	assert(!item.present && "SpatialGrid: the id is already filed");
	item.bounds = bounds;
	item.present = true;
	File(id);
}

void SpatialGrid::Move(int id, const Bounds& bounds)
{
	assert(Contains(id) && "SpatialGrid: moving an id that was never inserted");
	Item& item = _items[static_cast<std::size_t>(id)];
	item.bounds = bounds;
	const CellRect rect = RectOf(bounds);
	const bool large = rect.CellCount() > LargeCellLimit;
	if (large == item.large && (large || (rect.minX == item.rect.minX && rect.minZ == item.rect.minZ &&
											 rect.maxX == item.rect.maxX && rect.maxZ == item.rect.maxZ)))
		return;
	Unfile(id);
	File(id);
}

void SpatialGrid::Remove(int id)
{
	if (!Contains(id))
		return;
	Unfile(id);
	_items[static_cast<std::size_t>(id)].present = false;
}

void SpatialGrid::File(int id)
{
	Item& item = _items[static_cast<std::size_t>(id)];
	item.rect = RectOf(item.bounds);
	item.large = item.rect.CellCount() > LargeCellLimit;
	if (item.large) {
		item.largeSlot = _large.size();
		_large.push_back(id);
		return;
	}
	for (int x = item.rect.minX; x <= item.rect.maxX; ++x)
		for (int z = item.rect.minZ; z <= item.rect.maxZ; ++z)
			_cells[Key(x, z)].push_back(id);
	_occupied = _occupied.Union(item.rect);
}

void SpatialGrid::Unfile(int id)
{
	Item& item = _items[static_cast<std::size_t>(id)];
	if (item.large) {
		// Swap with the last large item and tell it its new slot.
		const int last = _large.back();
		_large[item.largeSlot] = last;
		_items[static_cast<std::size_t>(last)].largeSlot = item.largeSlot;
		_large.pop_back();
		item.large = false;
		return;
	}
	for (int x = item.rect.minX; x <= item.rect.maxX; ++x)
		for (int z = item.rect.minZ; z <= item.rect.maxZ; ++z) {
			const auto cell = _cells.find(Key(x, z));
			if (cell == _cells.end())
				continue;
			std::vector<int>& ids = cell->second;
			const auto found = std::find(ids.begin(), ids.end(), id);
			if (found != ids.end()) {
				*found = ids.back();
				ids.pop_back();
			}
			if (ids.empty())
				_cells.erase(cell);
		}
}

bool SpatialGrid::IsFirstSharedCell(int a, int b, int x, int z) const
{
	const CellRect& first = _items[static_cast<std::size_t>(a)].rect;
	const CellRect& second = _items[static_cast<std::size_t>(b)].rect;
	return x == std::max(first.minX, second.minX) && z == std::max(first.minZ, second.minZ);
}

}
