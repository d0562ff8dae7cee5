#include "engine/physics/GridRayCursor.h"
#include "engine/physics/SpatialGrid.h"

#include "engine/Random.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

using engine::Bounds;
using engine::SpatialGrid;
using engine::Vector3;

Bounds RandomBounds(engine::Random& random, float spread, float largest)
{
	const Vector3 center(random.Range(-spread, spread), random.Range(-2.0F, 2.0F), random.Range(-spread, spread));
	const Vector3 extents(random.Range(0.05F, largest), random.Range(0.05F, 1.0F), random.Range(0.05F, largest));
	return {center, extents};
}

// Which pairs of ground rectangles (x and z only) overlap by brute force; the grid must name each once.
std::set<std::pair<int, int>> GroundOverlaps(const std::vector<Bounds>& items, const std::vector<bool>& present)
{
	std::set<std::pair<int, int>> pairs;
	for (std::size_t a = 0; a < items.size(); ++a)
		for (std::size_t b = a + 1; b < items.size(); ++b) {
			if (!present[a] || !present[b])
				continue;
			Bounds flatA = items[a];
			Bounds flatB = items[b];
			flatA.center.y = flatB.center.y = 0;
			if (flatA.Intersects(flatB))
				pairs.insert({static_cast<int>(a), static_cast<int>(b)});
		}
	return pairs;
}

TEST(SpatialGrid, NamesEveryOverlappingPairExactlyOnceThroughMovesAndRemovals)
{
	engine::Random random(11);
	SpatialGrid grid(1.5F);
	std::vector<Bounds> items;
	std::vector<bool> present;
	for (int id = 0; id < 300; ++id) {
		// A few items are wider than the cell limit and go to the large list.
		items.push_back(RandomBounds(random, 30.0F, id % 50 == 0 ? 12.0F : 2.0F));
		present.push_back(true);
		grid.Insert(id, items.back());
	}
	for (int round = 0; round < 3; ++round) {
		SCOPED_TRACE("round " + std::to_string(round));
		std::multiset<std::pair<int, int>> seen;
		grid.ForEachCandidatePair([&](int a, int b) { seen.insert({std::min(a, b), std::max(a, b)}); });
		const std::set<std::pair<int, int>> unique(seen.begin(), seen.end());
		EXPECT_EQ(unique.size(), seen.size()) << "a pair was reported twice";
		for (const auto& pair : GroundOverlaps(items, present))
			EXPECT_TRUE(unique.contains(pair)) << pair.first << " and " << pair.second << " were missed";
		for (int id = 0; id < 300; id += 3) {
			if (id % 9 == 0 && present[static_cast<std::size_t>(id)]) {
				grid.Remove(id);
				present[static_cast<std::size_t>(id)] = false;
			} else if (present[static_cast<std::size_t>(id)]) {
				items[static_cast<std::size_t>(id)] = RandomBounds(random, 30.0F, id % 50 == 0 ? 12.0F : 2.0F);
				grid.Move(id, items[static_cast<std::size_t>(id)]);
			}
		}
		if (round == 1)
			grid.SetCellSize(4.0F);
	}
}

TEST(SpatialGrid, RayCursorWalksTheCellsInOrderOfDistance)
{
	struct Case {
		std::string name;
		engine::Ray ray;
		float maxDistance;
		std::vector<std::pair<int, int>> cells;
	};
	SpatialGrid grid(1.0F);
	grid.Insert(0, Bounds::FromMinMax({0, 0, 0}, {3.9F, 1, 2.9F}));
	const Case cases[] = {
		{"along x", {{-5, 0.5F, 0.5F}, {1, 0, 0}}, 100, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
		{"along x, cut short", {{-5, 0.5F, 0.5F}, {1, 0, 0}}, 6.5F, {{0, 0}, {1, 0}}},
		{"diagonal", {{0.5F, 0, 0.25F}, engine::math::Normalize({1, 0, 1})}, 100,
			{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2}}},
		{"straight down", {{2.5F, 10, 1.5F}, {0, -1, 0}}, 100, {{2, 1}}},
		{"away from the grid", {{-5, 0, 0.5F}, {-1, 0, 0}}, 100, {}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		engine::GridRayCursor cursor(grid, c.ray, c.maxDistance);
		std::vector<std::pair<int, int>> walked;
		float last = -1.0F;
		while (const auto cell = cursor.Next()) {
			walked.push_back({cell->x, cell->z});
			EXPECT_GE(cell->enterDistance, last);
			last = cell->enterDistance;
		}
		EXPECT_EQ(walked, c.cells);
	}
}

// A crowded cell holds more ids than fit in place; filling it, walking its items out over a cell line and
// back, and growing the block under it must keep each cell's ids exactly.
TEST(SpatialGrid, CrowdedCellsKeepTheirIdsThroughMovesAndGrowth)
{
	SpatialGrid grid(2.0F);
	constexpr int Count = 40;
	auto at = [](float x, float z) { return Bounds{{x, 0, z}, {0.2F, 0.2F, 0.2F}}; };
	auto idsIn = [&](int x, int z) {
		const auto ids = grid.TryGetCell(x, z);
		return std::multiset<int>(ids.begin(), ids.end());
	};
	std::multiset<int> all;
	for (int id = 0; id < Count; ++id) {
		grid.Insert(id, at(1.0F, 1.0F));
		all.insert(id);
	}
	EXPECT_EQ(idsIn(0, 0), all);
	// Every other item steps into the next cell along x; the rest stay.
	std::multiset<int> stayed;
	std::multiset<int> left;
	for (int id = 0; id < Count; ++id) {
		grid.Move(id, at(id % 2 == 0 ? 3.0F : 1.0F, 1.0F));
		(id % 2 == 0 ? left : stayed).insert(id);
	}
	EXPECT_EQ(idsIn(0, 0), stayed);
	EXPECT_EQ(idsIn(1, 0), left);
	// One far item makes the block grow and re-lay every cell.
	grid.Insert(Count, at(60.0F, 60.0F));
	EXPECT_EQ(idsIn(0, 0), stayed);
	EXPECT_EQ(idsIn(1, 0), left);
	EXPECT_EQ(idsIn(30, 30), std::multiset<int>{Count});
	// Back into the first cell, and a few removed on the way.
	for (int id = 0; id < Count; id += 2)
		grid.Move(id, at(1.0F, 1.0F));
	for (int id = 0; id < Count; id += 5) {
		grid.Remove(id);
		all.erase(id);
	}
	EXPECT_EQ(idsIn(0, 0), all);
	EXPECT_TRUE(idsIn(1, 0).empty());
	EXPECT_TRUE(grid.TryGetCell(-100, -100).empty()) << "a cell outside the block holds nothing";
}

}
