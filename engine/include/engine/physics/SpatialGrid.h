#pragma once
#include "engine/physics/Shapes.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// A block of grid cells, inclusive on both ends.
struct CellRect {
	int minX = 0, minZ = 0, maxX = -1, maxZ = -1;

	[[nodiscard]] bool IsEmpty() const { return maxX < minX || maxZ < minZ; }
	[[nodiscard]] std::int64_t CellCount() const
	{
		return IsEmpty() ? 0 : std::int64_t{maxX - minX + 1} * std::int64_t{maxZ - minZ + 1};
	}
	[[nodiscard]] bool Contains(int x, int z) const { return x >= minX && x <= maxX && z >= minZ && z <= maxZ; }
	[[nodiscard]] CellRect Intersect(const CellRect& other) const;
	[[nodiscard]] CellRect Union(const CellRect& other) const;
};

/// The broad phase of Physics: a uniform grid over the ground plane (x and z; the game's levels are flat,
/// so height is left to the exact tests), kept as a dense block of cells that grows to take in new items.
/// Each item sits in every cell its bounds touch; an item that would cover more than LargeCellLimit cells
/// (a ground plane, a big zone), or lies so far out that the block would grow past BlockCellLimit, is kept
/// in a separate list that every query visits. Items are small non-negative ids chosen by the owner.
class SpatialGrid final {
public:
	static constexpr std::int64_t LargeCellLimit = 64;
	static constexpr std::int64_t BlockCellLimit = std::int64_t{1} << 18;

	/// `cellSize` in world units.
	explicit SpatialGrid(float cellSize = 2.0F);

	[[nodiscard]] float cellSize() const { return _cellSize; }
	/// Re-files every item under the new cell size.
	void SetCellSize(float cellSize);

	void Insert(int id, const Bounds& bounds);
	/// Re-files an item whose bounds changed; cheap when it stays in the same cells.
	void Move(int id, const Bounds& bounds);
	void Remove(int id);
	[[nodiscard]] bool Contains(int id) const;

	[[nodiscard]] CellRect RectOf(const Bounds& bounds) const;
	/// The cells a filed item sits in; empty for a large one.
	[[nodiscard]] CellRect ItemCells(int id) const
	{
		const Item& item = _items[static_cast<std::size_t>(id)];
		return item.large ? CellRect{} : item.rect;
	}
	/// The ids filed in a cell; empty for a cell outside the block.
	[[nodiscard]] std::span<const int> TryGetCell(int x, int z) const
	{
		if (!_block.Contains(x, z))
			return {};
		return _cells[CellIndex(x, z)].ids();
	}
	[[nodiscard]] const std::vector<int>& largeItems() const { return _large; }
	/// Covers every cell that has held an item since the last re-file (it never shrinks in between).
	[[nodiscard]] const CellRect& occupied() const { return _occupied; }
	/// The lowest and highest world height any filed item has reached since the last re-file.
	[[nodiscard]] float occupiedLow() const { return _lowY; }
	[[nodiscard]] float occupiedHigh() const { return _highY; }

	/// Calls visit(id) for each item whose cells touch `bounds`, and for each large item. An item that
	/// covers several of those cells is visited once per cell; callers mark what they have tested.
	template <class Visit>
	void ForEachNear(const Bounds& bounds, Visit&& visit) const
	{
		const CellRect rect = RectOf(bounds).Intersect(_occupied);
		if (!rect.IsEmpty())
			for (int z = rect.minZ; z <= rect.maxZ; ++z)
				for (int x = rect.minX; x <= rect.maxX; ++x)
					for (const int id : _cells[CellIndex(x, z)])
						visit(id);
		for (const int id : _large)
			visit(id);
	}

	/// Calls visit(a, b) exactly once for every two items that share a cell, and for every large item
	/// with every other item. The order follows the cells; callers sort what they keep.
	template <class Visit>
	void ForEachCandidatePair(Visit&& visit) const
	{
		const CellRect rect = _occupied;
		if (!rect.IsEmpty())
			for (int z = rect.minZ; z <= rect.maxZ; ++z)
				for (int x = rect.minX; x <= rect.maxX; ++x) {
					const std::span<const int> ids = _cells[CellIndex(x, z)].ids();
					for (std::size_t i = 0; i + 1 < ids.size(); ++i) {
						const CellRect& first = _items[static_cast<std::size_t>(ids[i])].rect;
						for (std::size_t j = i + 1; j < ids.size(); ++j)
							if (IsFirstSharedCell(first, _items[static_cast<std::size_t>(ids[j])].rect, x, z))
								visit(ids[i], ids[j]);
					}
				}
		for (std::size_t i = 0; i < _large.size(); ++i)
			for (std::size_t id = 0; id < _items.size(); ++id)
				if (_items[id].present && (!_items[id].large || _items[id].largeSlot > i))
					visit(_large[i], static_cast<int>(id));
	}

private:
	// The ids of one cell. Most cells hold a few, kept in place so that a collider stepping over a cell
	// line reads each cell it leaves or enters in one go; a crowded cell spills to the heap.
	class CellList final {
	public:
		CellList() = default;
		CellList(const CellList&) = delete;
		CellList& operator=(const CellList&) = delete;
		CellList(CellList&& other) noexcept { Take(other); }
		CellList& operator=(CellList&& other) noexcept
		{
			if (this != &other) {
				Release();
				Take(other);
			}
			return *this;
		}
		~CellList() { Release(); }

		[[nodiscard]] std::span<const int> ids() const
		{
			return {_capacity > InlineCount ? _heap : _inline, _size};
		}
		[[nodiscard]] const int* begin() const { return ids().data(); }
		[[nodiscard]] const int* end() const { return ids().data() + _size; }
		void Add(int id);
		// Takes `id` out by moving the last id into its place; nothing when it is not there.
		void Drop(int id);

	private:
		static constexpr std::uint32_t InlineCount = 6;

		void Take(CellList& other)
		{
			_size = other._size;
			_capacity = other._capacity;
			if (_capacity > InlineCount)
				_heap = other._heap;
			else
				for (std::uint32_t i = 0; i < _size; ++i)
					_inline[i] = other._inline[i];
			other._size = 0;
			other._capacity = InlineCount;
		}
		void Release()
		{
			if (_capacity > InlineCount)
				delete[] _heap;
			_size = 0;
			_capacity = InlineCount;
		}

		std::uint32_t _size = 0;
		std::uint32_t _capacity = InlineCount;
		union {
			int _inline[InlineCount];
			int* _heap;
		};
	};

	// One cache line each: a walker's move reads and writes its item, scattered among thousands.
	struct alignas(64) Item {
		Bounds bounds;
		CellRect rect;
		std::size_t largeSlot = 0;
		bool present = false;
		bool large = false;
	};

	[[nodiscard]] std::size_t CellIndex(int x, int z) const
	{
		return static_cast<std::size_t>(z - _block.minZ) * static_cast<std::size_t>(_block.maxX - _block.minX + 1) +
			static_cast<std::size_t>(x - _block.minX);
	}
	// Two items share many cells; the pair belongs to the lowest corner of their overlap only.
	[[nodiscard]] static bool IsFirstSharedCell(const CellRect& first, const CellRect& second, int x, int z)
	{
		return x == (first.minX > second.minX ? first.minX : second.minX) &&
			z == (first.minZ > second.minZ ? first.minZ : second.minZ);
	}
	// Grows the block to hold `rect`; false when that would pass BlockCellLimit.
	bool Reach(const CellRect& rect);
	void File(int id);
	void Unfile(int id);

	std::vector<CellList> _cells;
	CellRect _block;
	std::vector<Item> _items;
	std::vector<int> _large;
	CellRect _occupied;
	float _lowY = 0.0F;
	float _highY = -1.0F;
	float _cellSize;
	float _inverseCellSize;
};

}
