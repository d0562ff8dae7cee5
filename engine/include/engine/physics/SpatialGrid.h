#pragma once
#include "engine/physics/Shapes.h"

#include <cstdint>
#include <unordered_map>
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

/// The broad phase of Physics: a uniform hash grid over the ground plane (x and z; the game's levels are
/// flat, so height is left to the exact tests). Each item sits in every cell its bounds touch; an item that
/// would cover more than LargeCellLimit cells (a ground plane, a big zone) is kept in a separate list that
/// every query visits. Items are small non-negative ids chosen by the owner.
class SpatialGrid final {
public:
	static constexpr std::int64_t LargeCellLimit = 64;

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
	[[nodiscard]] const std::vector<int>* TryGetCell(int x, int z) const;
	[[nodiscard]] const std::vector<int>& largeItems() const { return _large; }
	/// Covers every cell that has held an item since the last re-file (it never shrinks in between).
	[[nodiscard]] const CellRect& occupied() const { return _occupied; }

	/// Calls visit(id) for each item whose cells touch `bounds`, and for each large item. An item that
	/// covers several of those cells is visited once per cell; callers mark what they have tested.
	template <class Visit>
	void ForEachNear(const Bounds& bounds, Visit&& visit) const
	{
		const CellRect rect = RectOf(bounds).Intersect(_occupied);
		if (rect.CellCount() > static_cast<std::int64_t>(_cells.size())) {
			for (const auto& [key, ids] : _cells)
				if (rect.Contains(KeyX(key), KeyZ(key)))
					for (const int id : ids)
						visit(id);
		} else if (!rect.IsEmpty()) {
			for (int x = rect.minX; x <= rect.maxX; ++x)
				for (int z = rect.minZ; z <= rect.maxZ; ++z)
					if (const std::vector<int>* ids = TryGetCell(x, z))
						for (const int id : *ids)
							visit(id);
		}
		for (const int id : _large)
			visit(id);
	}

	/// Calls visit(a, b) exactly once for every two items that share a cell, and for every large item
	/// with every other item. The order follows the hash table; callers sort what they keep.
	template <class Visit>
	void ForEachCandidatePair(Visit&& visit) const
	{
		for (const auto& [key, ids] : _cells) {
			const int x = KeyX(key);
			const int z = KeyZ(key);
			for (std::size_t i = 0; i < ids.size(); ++i)
				for (std::size_t j = i + 1; j < ids.size(); ++j)
					if (IsFirstSharedCell(ids[i], ids[j], x, z))
						visit(ids[i], ids[j]);
		}
		for (std::size_t i = 0; i < _large.size(); ++i)
			for (std::size_t id = 0; id < _items.size(); ++id)
				if (_items[id].present && (!_items[id].large || _items[id].largeSlot > i))
					visit(_large[i], static_cast<int>(id));
	}

private:
	struct Item {
		Bounds bounds;
		CellRect rect;
		std::size_t largeSlot = 0;
		bool present = false;
		bool large = false;
	};

	[[nodiscard]] static std::uint64_t Key(int x, int z)
	{
		return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32U) | static_cast<std::uint32_t>(z);
	}
	[[nodiscard]] static int KeyX(std::uint64_t key) { return static_cast<int>(static_cast<std::uint32_t>(key >> 32U)); }
	[[nodiscard]] static int KeyZ(std::uint64_t key) { return static_cast<int>(static_cast<std::uint32_t>(key)); }
	// Two items share many cells; the pair belongs to the lowest corner of their overlap only.
	[[nodiscard]] bool IsFirstSharedCell(int a, int b, int x, int z) const;
	void File(int id);
	void Unfile(int id);

	std::unordered_map<std::uint64_t, std::vector<int>> _cells;
	std::vector<Item> _items;
	std::vector<int> _large;
	CellRect _occupied;
	float _cellSize;
	float _inverseCellSize;
};

}
