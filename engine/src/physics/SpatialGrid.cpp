/*
 * Files items by their x/z bounds in a uniform grid, so that searches can look at nearby cells
 * only. Cells lie in one rectangular block that Reach enlarges on demand; an item that spans too
 * many cells, or would stretch the block too far, goes to the _large list instead. File and Unfile
 * do the filing for the public calls, working from the rectangle stored in each item. The occupied
 * area and height range only widen until SetCellSize rebuilds everything.
 */
#include "engine/physics/SpatialGrid.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {
// Coordinates beyond this are clamped so that a stray far-away collider cannot overflow the cell index.
constexpr float CellCoordinateLimit = 1.0e9F;

// Floor rather than truncation keeps cells equally wide across zero: -0.5 falls in cell -1, not in
// cell 0.
int CellOf(float coordinate, float inverseCellSize)
{
	return static_cast<int>(std::floor(std::clamp(coordinate * inverseCellSize, -CellCoordinateLimit,
		CellCoordinateLimit)));
}
}

// Rectangles that do not meet give a minimum above the maximum: 0 to 2 with 5 to 7 becomes 5 to 2.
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

void SpatialGrid::CellList::Add(int id)
{
	// A capacity above InlineCount is the only sign that the ids live in _heap, so the pointer and
	// the capacity must change together, after the old ids are copied out.
	if (_size == _capacity) {
		const std::uint32_t capacity = _capacity * 2;
		int* const grown = new int[capacity];
		const int* const from = _capacity > InlineCount ? _heap : _inline;
		std::copy(from, from + _size, grown);
		if (_capacity > InlineCount)
			delete[] _heap;
		_heap = grown;
		_capacity = capacity;
	}
	(_capacity > InlineCount ? _heap : _inline)[_size++] = id;
}

// Fills the hole with the last id, so order is not kept: dropping 7 from 7, 3, 9 leaves 9, 3. An
// id that is not in the list is ignored.
void SpatialGrid::CellList::Drop(int id)
{
	int* const ids = _capacity > InlineCount ? _heap : _inline;
	int* const last = ids + _size;
	int* const found = std::find(ids, last, id);
	if (found == last)
		return;
	*found = *(last - 1);
	--_size;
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
	// Old rectangles mean nothing at the new size, so everything is emptied and the present items
	// are filed afresh from their bounds.
	_cells.clear();
	_block = {};
	_large.clear();
	_occupied = {};
	_lowY = 0.0F;
	_highY = -1.0F;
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
	// Still in the same cells: no list changes, but the height range must cover the new position.
	// Large items skip both shortcuts, so that one that has shrunk can return to the cells.
	if (!item.large && rect.minX == item.rect.minX && rect.minZ == item.rect.minZ && rect.maxX == item.rect.maxX &&
		rect.maxZ == item.rect.maxZ) {
		_lowY = std::min(_lowY, bounds.center.y - bounds.extents.y);
		_highY = std::max(_highY, bounds.center.y + bounds.extents.y);
		return;
	}
	// A walker that steps over a cell line still touches most of its cells: only the cells it left and
	// the ones it entered change, so a move reads only those cells' lists.
	if (!item.large && rect.CellCount() <= LargeCellLimit && _block.Intersect(rect).CellCount() == rect.CellCount()) {
		// Moving from columns 2 to 3 to columns 3 to 4 in one row drops the id from column 2 and
		// adds it to column 4, leaving column 3 untouched.
		const CellRect old = item.rect;
		for (int z = old.minZ; z <= old.maxZ; ++z)
			for (int x = old.minX; x <= old.maxX; ++x) {
				if (rect.Contains(x, z))
					continue;
				_cells[CellIndex(x, z)].Drop(id);
			}
		for (int z = rect.minZ; z <= rect.maxZ; ++z)
			for (int x = rect.minX; x <= rect.maxX; ++x)
				if (!old.Contains(x, z))
					_cells[CellIndex(x, z)].Add(id);
		item.rect = rect;
		_lowY = std::min(_lowY, bounds.center.y - bounds.extents.y);
		_highY = std::max(_highY, bounds.center.y + bounds.extents.y);
		_occupied = _occupied.Union(rect);
		return;
	}
	// Unfile must run first: it finds the old cells through the stored rectangle, which File
	// overwrites.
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

bool SpatialGrid::Reach(const CellRect& rect)
{
	// An intersection with as many cells as the rectangle itself means that the block already
	// covers it.
	if (!_block.IsEmpty() && _block.Intersect(rect).CellCount() == rect.CellCount())
		return true;
	// Grow with a margin so that items walking outwards do not re-lay the block every step.
	CellRect wanted = _block.Union(rect);
	const int marginX = std::max(4, (wanted.maxX - wanted.minX + 1) / 4);
	const int marginZ = std::max(4, (wanted.maxZ - wanted.minZ + 1) / 4);
	// Counted in 64 bits, since the product of two far-apart ranges overflows an int. A width of
	// 40 gets a margin of 10 on both sides and becomes 60. Refusing here leaves the block and its
	// cells unchanged.
	const std::int64_t width = std::int64_t{wanted.maxX} - wanted.minX + 1 + 2 * std::int64_t{marginX};
	const std::int64_t depth = std::int64_t{wanted.maxZ} - wanted.minZ + 1 + 2 * std::int64_t{marginZ};
	if (width * depth > BlockCellLimit)
		return false;
	wanted = {wanted.minX - marginX, wanted.minZ - marginZ, wanted.maxX + marginX, wanted.maxZ + marginZ};
	std::vector<CellList> cells(static_cast<std::size_t>(width * depth));
	const CellRect old = _block;
	_block = wanted;
	if (!old.IsEmpty())
		for (int z = old.minZ; z <= old.maxZ; ++z)
			for (int x = old.minX; x <= old.maxX; ++x) {
				// The old index is worked out by hand with the old row width, because _block
				// already describes the new layout.
				const std::size_t from = static_cast<std::size_t>(z - old.minZ) * static_cast<std::size_t>(old.maxX - old.minX + 1) +
					static_cast<std::size_t>(x - old.minX);
				cells[CellIndex(x, z)] = std::move(_cells[from]);
			}
	_cells = std::move(cells);
	return true;
}

void SpatialGrid::File(int id)
{
	Item& item = _items[static_cast<std::size_t>(id)];
	item.rect = RectOf(item.bounds);
	// The cell count is tested first, so an oversized item does not make the block grow.
	item.large = item.rect.CellCount() > LargeCellLimit || !Reach(item.rect);
	if (item.large) {
		item.largeSlot = _large.size();
		_large.push_back(id);
		return;
	}
	for (int z = item.rect.minZ; z <= item.rect.maxZ; ++z)
		for (int x = item.rect.minX; x <= item.rect.maxX; ++x)
			_cells[CellIndex(x, z)].Add(id);
	const float low = item.bounds.center.y - item.bounds.extents.y;
	const float high = item.bounds.center.y + item.bounds.extents.y;
	// The first item sets the range outright; otherwise the starting 0 would stretch heights 50 to
	// 52 into 0 to 52. This has to happen before _occupied takes in the rectangle.
	_lowY = _occupied.IsEmpty() ? low : std::min(_lowY, low);
	_highY = _occupied.IsEmpty() ? high : std::max(_highY, high);
	_occupied = _occupied.Union(item.rect);
}

void SpatialGrid::Unfile(int id)
{
	Item& item = _items[static_cast<std::size_t>(id)];
	if (item.large) {
		// Swap with the last large item and tell it its new slot.
		const int last = _large.back();
		// If the item is itself the last one, both writes change nothing and the pop removes it.
		_large[item.largeSlot] = last;
		_items[static_cast<std::size_t>(last)].largeSlot = item.largeSlot;
		_large.pop_back();
		item.large = false;
		return;
	}
	for (int z = item.rect.minZ; z <= item.rect.maxZ; ++z)
		for (int x = item.rect.minX; x <= item.rect.maxX; ++x)
			_cells[CellIndex(x, z)].Drop(id);
}

}
