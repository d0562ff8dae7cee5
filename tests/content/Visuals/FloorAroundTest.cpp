#include "content/Visuals/VisualParts.h"

#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kestrane::Content::Visuals::GroundRect;
using Kestrane::Content::Visuals::VisualParts;

bool Inside(const GroundRect& rect, float x, float z) { return x > rect.minX && x < rect.maxX && z > rect.minZ && z < rect.maxZ; }

// How many of the floor's triangles lie over the point (x, z).
int Layers(const engine::Mesh& mesh, float x, float z)
{
	const auto& vertices = mesh.vertices();
	const auto& indices = mesh.indices();
	int layers = 0;
	for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
		const engine::Vector3& a = vertices[indices[i]].position;
		const engine::Vector3& b = vertices[indices[i + 1]].position;
		const engine::Vector3& c = vertices[indices[i + 2]].position;
		const auto side = [x, z](const engine::Vector3& p, const engine::Vector3& q) {
			return (q.x - p.x) * (z - p.z) - (q.z - p.z) * (x - p.x);
		};
		const float ab = side(a, b);
		const float bc = side(b, c);
		const float ca = side(c, a);
		if ((ab > 0 && bc > 0 && ca > 0) || (ab < 0 && bc < 0 && ca < 0))
			++layers;
	}
	return layers;
}

// A floor with holes covers every point of its rectangle outside the holes once, and none inside them: the
// ground under a pen or a road is left out, and no gap or double layer is left anywhere else.
TEST(FloorAroundTest, CoversItsRectangleOnceButForItsHoles)
{
	struct Case {
		const char* name;
		std::vector<GroundRect> holes;
	};
	const GroundRect outer{-10.0F, -6.0F, 10.0F, 14.0F};
	const Case cases[] = {
		{"no hole", {}},
		{"a pen in the middle", {{-3.0F, -1.0F, 3.0F, 3.0F}}},
		{"a road across and beyond the edges", {{-30.0F, 6.0F, 30.0F, 8.0F}}},
		{"a pen and a road", {{-3.0F, -1.0F, 3.0F, 3.0F}, {-30.0F, 6.0F, 30.0F, 8.0F}}},
		{"a grid of plots",
			{{-5.0F, -5.0F, -1.0F, -1.0F}, {1.0F, -5.0F, 5.0F, -1.0F}, {-5.0F, 1.0F, -1.0F, 5.0F}, {1.0F, 1.0F, 5.0F, 5.0F}}},
		{"two holes overlapping", {{-4.0F, 0.0F, 2.0F, 4.0F}, {0.0F, 2.0F, 6.0F, 9.0F}}},
		{"a hole outside the floor", {{20.0F, 20.0F, 25.0F, 25.0F}}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		const auto floor = VisualParts::FloorAround(outer, c.holes, 0.5F);
		for (const auto& vertex : floor->vertices()) {
			EXPECT_FLOAT_EQ(vertex.position.y, 0.5F);
			EXPECT_FLOAT_EQ(vertex.normal.y, 1.0F);
		}
		// Points off every edge used above, inside and a little outside the floor.
		for (float x = -11.93F; x < 12.0F; x += 0.5F) {
			for (float z = -7.87F; z < 16.0F; z += 0.5F) {
				bool expected = Inside(outer, x, z);
				for (const GroundRect& hole : c.holes)
					expected = expected && !Inside(hole, x, z);
				ASSERT_EQ(Layers(*floor, x, z), expected ? 1 : 0) << "at x " << x << ", z " << z;
			}
		}
	}
}

TEST(FloorAroundTest, AGrownRectangleMovesEveryEdgeOutwards)
{
	const GroundRect pen{-3.0F, -1.0F, 3.0F, 2.0F};
	const GroundRect smaller = VisualParts::Grown(pen, -0.25F);
	EXPECT_FLOAT_EQ(smaller.minX, -2.75F);
	EXPECT_FLOAT_EQ(smaller.minZ, -0.75F);
	EXPECT_FLOAT_EQ(smaller.maxX, 2.75F);
	EXPECT_FLOAT_EQ(smaller.maxZ, 1.75F);
}

}
