/*
 * Checks the geometry of generated meshes by recomputing it from their vertices and indices. Three
 * helpers divide the work: one checks indices, normals and winding, one tests that a surface is
 * closed, and one tests that its faces look outwards. The tests run them over tables of shapes and
 * over a merged mesh, and compare bounds with sizes worked out by hand.
 */
#include "engine/render/MeshLibrary.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using engine::Mesh;
using engine::MeshLibrary;
using engine::Vector3;

// A mesh the renderer can draw: whole triangles, indices in range, unit normals, and every triangle wound
// so that its own face points the way its vertex normals say (front faces survive culling).
void ExpectValidIndexedMesh(const Mesh& mesh)
{
	// The order matters: index ranges are checked before any index is used to read a vertex. A
	// failed ASSERT leaves only this helper, which is why it returns void, and the calling test
	// carries on.
	const auto& vertices = mesh.vertices();
	const auto& indices = mesh.indices();
	ASSERT_FALSE(indices.empty());
	ASSERT_EQ(indices.size() % 3, 0U);
	for (std::uint32_t index : indices)
		ASSERT_LT(index, vertices.size());
	for (const auto& vertex : vertices)
		ASSERT_NEAR(glm::length(vertex.normal), 1.0F, 1e-4F);
	for (std::size_t i = 0; i < indices.size(); i += 3) {
		const auto& a = vertices[indices[i]];
		const auto& b = vertices[indices[i + 1]];
		const auto& c = vertices[indices[i + 2]];
		// The cross product's length is twice the triangle's area, so a near-zero length means a
		// collapsed triangle. Its direction follows the winding, so a positive dot product with
		// the normal means that the two agree.
		const Vector3 face = glm::cross(b.position - a.position, c.position - a.position);
		ASSERT_GT(glm::length(face), 1e-7F) << "degenerate triangle " << i / 3;
		ASSERT_GT(glm::dot(face, a.normal), 0.0F) << "triangle " << i / 3 << " is wound against its normal";
	}
}

// For a closed surface the area-weighted normals cancel out; a missing face or a flipped one does not.
Vector3 AreaWeightedNormalSum(const Mesh& mesh)
{
	// The cross products are left unnormalised on purpose, as their length is what weights each
	// face by its area.
	Vector3 sum{0, 0, 0};
	const auto& v = mesh.vertices();
	const auto& indices = mesh.indices();
	for (std::size_t i = 0; i < indices.size(); i += 3)
		sum += glm::cross(v[indices[i + 1]].position - v[indices[i]].position,
			v[indices[i + 2]].position - v[indices[i]].position);
	return sum;
}

// Convex solids centred on the origin: every face must look away from the centre.
float SmallestOutwardness(const Mesh& mesh)
{
	// 1 is the largest cosine two unit vectors can give, so any face can only lower it.
	float smallest = 1.0F;
	const auto& v = mesh.vertices();
	const auto& indices = mesh.indices();
	for (std::size_t i = 0; i < indices.size(); i += 3) {
		const Vector3 centroid = (v[indices[i]].position + v[indices[i + 1]].position + v[indices[i + 2]].position) / 3.0F;
		// The direction from the origin to the triangle's centroid stands for outwards. The result
		// is a cosine: positive for a face looking away and negative for one looking in.
		smallest = std::min(smallest, glm::dot(glm::normalize(centroid), v[indices[i]].normal));
	}
	return smallest;
}

TEST(MeshLibrary, ClosedPrimitivesAreValidOutwardFacingAndSizedAsAsked)
{
	struct Case {
		std::string name;
		std::function<std::shared_ptr<Mesh>()> make;
		Vector3 expectedMin;
		Vector3 expectedMax;
	};
	// Shapes are centred, so a box of {2, 1, 4} spans half of each size either way: -1 to 1, -0.5
	// to 0.5 and -2 to 2. A corner radius of 5 on a unit box must not push it past 0.5.
	const Case cases[] = {
		{"box", [] { return MeshLibrary::Box({2, 1, 4}); }, {-1, -0.5F, -2}, {1, 0.5F, 2}},
		{"rounded box", [] { return MeshLibrary::RoundedBox({2, 1, 4}, 0.3F, 4); }, {-1, -0.5F, -2}, {1, 0.5F, 2}},
		{"rounded box, radius too big", [] { return MeshLibrary::RoundedBox({1, 1, 1}, 5.0F, 3); }, {-0.5F, -0.5F, -0.5F},
			{0.5F, 0.5F, 0.5F}},
		{"sphere", [] { return MeshLibrary::Sphere(1.5F, 12, 6); }, {-1.5F, -1.5F, -1.5F}, {1.5F, 1.5F, 1.5F}},
		{"cylinder", [] { return MeshLibrary::Cylinder(0.5F, 2.0F, 8); }, {-0.5F, -1, -0.5F}, {0.5F, 1, 0.5F}},
		{"cone", [] { return MeshLibrary::Cone(1.0F, 2.0F, 12); }, {-1, -1, -1}, {1, 1, 1}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		const std::shared_ptr<Mesh> mesh = c.make();
		ExpectValidIndexedMesh(*mesh);
		EXPECT_LT(glm::length(AreaWeightedNormalSum(*mesh)), 1e-3F) << "the surface is not closed";
		// Needed besides the closed test: a surface turned inside out as a whole still sums to
		// zero.
		EXPECT_GT(SmallestOutwardness(*mesh), 0.0F) << "a face looks inwards";
		// The tolerance of 0.02 is far wider than rounding, and leaves room for shapes built from
		// a limited number of segments.
		for (int axis = 0; axis < 3; ++axis) {
			EXPECT_NEAR(mesh->boundsMin()[axis], c.expectedMin[axis], 0.02F) << "axis " << axis;
			EXPECT_NEAR(mesh->boundsMax()[axis], c.expectedMax[axis], 0.02F) << "axis " << axis;
		}
	}
}

TEST(MeshLibrary, FlatShapesFaceTheirDocumentedWay)
{
	struct Case {
		std::string name;
		std::shared_ptr<Mesh> mesh;
		Vector3 facing;
	};
	const Case cases[] = {
		{"plane faces up", MeshLibrary::Plane(3, 2), {0, 1, 0}},
		{"quad faces a camera looking along +z", MeshLibrary::Quad(1, 2), {0, 0, -1}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		// Ties winding to the normals, so the loop below needs to look at the normals alone to
		// prove which way the triangles face.
		ExpectValidIndexedMesh(*c.mesh);
		for (const auto& vertex : c.mesh->vertices())
			EXPECT_NEAR(glm::dot(vertex.normal, c.facing), 1.0F, 1e-5F);
	}
}

TEST(MeshLibrary, MergedPartsKeepTheirColourTransformAndWinding)
{
	const auto box = MeshLibrary::Box();
	const engine::Color red{1, 0, 0, 1};
	const engine::Color blue{0, 0, 1, 1};
	const auto merged = MeshLibrary::Merge({
		{box, {0, 0.5F, 0}, engine::math::Identity, {1, 1, 1}, red},
		{nullptr, {9, 9, 9}, engine::math::Identity, {1, 1, 1}, blue},
		// A mirrored part: negative scale must not turn its faces inside out.
		{box, {3, 0, 0}, engine::math::Euler(0, 45, 0), {-1, 2, 1}, blue},
	});
	ExpectValidIndexedMesh(*merged);
	// Two boxes' worth of vertices from three parts: the part with a null mesh adds nothing and
	// causes no failure.
	ASSERT_EQ(merged->vertices().size(), 2 * box->vertices().size());
	ASSERT_EQ(merged->indices().size(), 2 * box->indices().size());
	// Parts are laid down in the order given, so the first half of the vertices is red and the
	// rest blue.
	const std::size_t half = box->vertices().size();
	for (std::size_t i = 0; i < merged->vertices().size(); ++i)
		EXPECT_EQ(merged->vertices()[i].color, i < half ? red : blue) << "vertex " << i;
	// The red box spans 0 to 1 in y. The blue one is stretched by 2 about 0 and spans -1 to 1, so
	// it sets both limits.
	EXPECT_NEAR(merged->boundsMin().y, -1.0F, 1e-5F);
	EXPECT_NEAR(merged->boundsMax().y, 1.0F, 1e-5F);
	// Turned by 45 degrees, a unit box reaches half its diagonal, sqrt(0.5) or about 0.707, from
	// its centre at x = 3. The skipped part's position of 9 must not widen this.
	EXPECT_NEAR(merged->boundsMax().x, 3.0F + std::sqrt(0.5F), 1e-4F);
	EXPECT_LT(glm::length(AreaWeightedNormalSum(*merged)), 1e-3F);
	EXPECT_NE(merged->id(), box->id());
}

}
