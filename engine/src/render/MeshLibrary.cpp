/*
 * Builds basic shapes centred on the origin and merges placed parts into one mesh. Every shape is
 * made of polygons passed to Mesh::AddPolygon, which derives a flat normal from the corner order,
 * so that order decides which way a face looks. Neighbouring faces therefore share no vertices.
 * All shapes start out white; Merge multiplies in a colour for each part.
 */
#include "engine/render/MeshLibrary.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// One side of a box: corners centre -u-v, -u+v, +u+v, +u-v, which faces along cross(v, u).
struct BoxSide {
	Vector3 normal;
	Vector3 u;
	Vector3 v;
};

// In each row cross(v, u) must equal the normal, or that side would face inwards. For the first
// row, Y cross Z gives +X.
const BoxSide BoxSides[6] = {
	{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
	{{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
	{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
	{{0, -1, 0}, {0, 0, 1}, {1, 0, 0}},
	{{0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
	{{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
};

// Taking the absolute value makes opposite sides agree: axis (-1,0,0) with half size (2,3,4) gives
// 2, not -2.
float Along(const Vector3& axis, const Vector3& halfSize) { return glm::dot(glm::abs(axis), halfSize); }

// The grid coordinates across one side of a rounded box: the rounded band at each end (facets spaced by
// equal angles) around the flat middle.
std::vector<float> SideCoordinates(float half, float radius, int bandSteps)
{
	std::vector<float> coordinates;
	// With half 1, radius 0.5 and two steps, flat is 0.5 and the coordinates are about -1, -0.707,
	// -0.5, 0.5, 0.707 and 1. The tangent turns equal angles into distances across the side.
	const float flat = half - radius;
	for (int k = bandSteps; k >= 0; --k)
		coordinates.push_back(-flat - radius * std::tan(Pi / 4.0F * static_cast<float>(k) / static_cast<float>(bandSteps)));
	for (int k = 0; k <= bandSteps; ++k)
		coordinates.push_back(flat + radius * std::tan(Pi / 4.0F * static_cast<float>(k) / static_cast<float>(bandSteps)));
	return coordinates;
}

// Theta runs down from the +Y pole and phi runs around Y, from +X towards +Z.
Vector3 SpherePoint(float radius, float theta, float phi)
{
	return radius * Vector3{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
}

float Fraction(int index, int count) { return static_cast<float>(index) / static_cast<float>(count); }

}

std::shared_ptr<Mesh> MeshLibrary::Box(const Vector3& size)
{
	auto mesh = std::make_shared<Mesh>();
	const Vector3 half = size * 0.5F;
	for (const BoxSide& side : BoxSides) {
		const Vector3 centre = side.normal * Along(side.normal, half);
		const Vector3 u = side.u * Along(side.u, half);
		const Vector3 v = side.v * Along(side.v, half);
		mesh->AddPolygon({centre - u - v, centre - u + v, centre + u + v, centre + u - v},
			{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, Color::White());
	}
	return mesh;
}

std::shared_ptr<Mesh> MeshLibrary::RoundedBox(const Vector3& size, float radius, int segments)
{
	const Vector3 half = size * 0.5F;
	// A radius above half the shortest side would make the inner box negative, so it is capped
	// there; a radius near zero falls back to the plain box.
	radius = std::clamp(radius, 0.0F, std::min({half.x, half.y, half.z}));
	if (radius <= math::Epsilon)
		return Box(size);
	// Two sides meet at each rounded edge and each covers 45 degrees of it, so the segments are
	// halved and rounded up: 3 or 4 segments give 2 steps per side.
	const int bandSteps = std::max(1, (segments + 1) / 2);
	const Vector3 inner = half - Vector3{radius};
	auto mesh = std::make_shared<Mesh>();
	for (const BoxSide& side : BoxSides) {
		const float uHalf = Along(side.u, half);
		const float vHalf = Along(side.v, half);
		const std::vector<float> us = SideCoordinates(uHalf, radius, bandSteps);
		const std::vector<float> vs = SideCoordinates(vHalf, radius, bandSteps);
		const auto surface = [&](std::size_t i, std::size_t j) {
			// Takes a point on the sharp box, clamps it into the inner box and steps one radius
			// outwards from there. With half 1 and radius 0.5 the corner (1,1,1) has core
			// (0.5,0.5,0.5) and lands near 0.789 on each axis. On the flat middle the step runs
			// straight along the normal.
			const Vector3 onCube = side.normal * Along(side.normal, half) + side.u * us[i] + side.v * vs[j];
			const Vector3 core = glm::clamp(onCube, -inner, inner);
			return core + radius * math::Normalize(onCube - core);
		};
		const auto uv = [&](std::size_t i, std::size_t j) {
			// The divisors cannot be zero, because both halves are at least the radius, which is
			// above Epsilon here.
			return Vector2{(us[i] + uHalf) / (2.0F * uHalf), (vs[j] + vHalf) / (2.0F * vHalf)};
		};
		for (std::size_t i = 0; i + 1 < us.size(); ++i)
			for (std::size_t j = 0; j + 1 < vs.size(); ++j) {
				// When the radius reaches half of a side, its flat middle has no width; such a
				// strip has no area to give a normal.
				if (us[i + 1] - us[i] <= math::Epsilon || vs[j + 1] - vs[j] <= math::Epsilon)
					continue;
				mesh->AddPolygon({surface(i, j), surface(i, j + 1), surface(i + 1, j + 1), surface(i + 1, j)},
					{uv(i, j), uv(i, j + 1), uv(i + 1, j + 1), uv(i + 1, j)}, Color::White());
			}
	}
	return mesh;
}

std::shared_ptr<Mesh> MeshLibrary::Sphere(float radius, int segments, int rings)
{
	// Fewer than three segments enclose no volume, and two rings are the least that give each pole
	// its own cap.
	segments = std::max(3, segments);
	rings = std::max(2, rings);
	auto mesh = std::make_shared<Mesh>();
	for (int r = 0; r < rings; ++r) {
		const float theta0 = Pi * Fraction(r, rings);
		const float theta1 = Pi * Fraction(r + 1, rings);
		for (int s = 0; s < segments; ++s) {
			const float phi0 = 2.0F * Pi * Fraction(s, segments);
			const float phi1 = 2.0F * Pi * Fraction(s + 1, segments);
			const Vector3 a = SpherePoint(radius, theta0, phi0);
			const Vector3 b = SpherePoint(radius, theta0, phi1);
			const Vector3 c = SpherePoint(radius, theta1, phi1);
			const Vector3 d = SpherePoint(radius, theta1, phi0);
			// The s + 1 is not wrapped, so the last column ends at u = 1 instead of running back
			// to 0 across the whole texture.
			const Vector2 uvA{Fraction(s, segments), 1.0F - Fraction(r, rings)};
			const Vector2 uvB{Fraction(s + 1, segments), 1.0F - Fraction(r, rings)};
			const Vector2 uvC{Fraction(s + 1, segments), 1.0F - Fraction(r + 1, rings)};
			const Vector2 uvD{Fraction(s, segments), 1.0F - Fraction(r + 1, rings)};
			// At the top pole a and b coincide, and at the bottom one c and d do, so those rings
			// use triangles instead of quads with a zero-length edge.
			if (r == 0)
				mesh->AddPolygon({a, c, d}, {uvA, uvC, uvD}, Color::White());
			else if (r == rings - 1)
				mesh->AddPolygon({a, b, c}, {uvA, uvB, uvC}, Color::White());
			else
				mesh->AddPolygon({a, b, c, d}, {uvA, uvB, uvC, uvD}, Color::White());
		}
	}
	return mesh;
}

std::shared_ptr<Mesh> MeshLibrary::Cylinder(float radius, float height, int segments)
{
	segments = std::max(3, segments);
	auto mesh = std::make_shared<Mesh>();
	const float top = height * 0.5F;
	const auto ring = [&](int s, float y) {
		const float phi = 2.0F * Pi * Fraction(s, segments);
		return Vector3{radius * std::cos(phi), y, radius * std::sin(phi)};
	};
	std::vector<Vector3> topCap;
	std::vector<Vector3> bottomCap;
	std::vector<Vector2> topUv;
	std::vector<Vector2> bottomUv;
	for (int s = 0; s < segments; ++s) {
		mesh->AddPolygon({ring(s, top), ring(s + 1, top), ring(s + 1, -top), ring(s, -top)},
			{{Fraction(s, segments), 1}, {Fraction(s + 1, segments), 1}, {Fraction(s + 1, segments), 0},
				{Fraction(s, segments), 0}},
			Color::White());
		// The top cap walks the ring backwards and the bottom cap forwards, so that the first
		// faces up and the second down.
		const Vector3 topCorner = ring(segments - s, top);
		topCap.push_back(topCorner);
		// Maps the cap's square onto the texture: x = -radius gives u = 0 and x = +radius gives u
		// = 1.
		topUv.push_back(Vector2{topCorner.x, topCorner.z} / (2.0F * radius) + Vector2{0.5F});
		const Vector3 bottomCorner = ring(s, -top);
		bottomCap.push_back(bottomCorner);
		bottomUv.push_back(Vector2{bottomCorner.x, bottomCorner.z} / (2.0F * radius) + Vector2{0.5F});
	}
	mesh->AddPolygon(topCap, topUv, Color::White());
	mesh->AddPolygon(bottomCap, bottomUv, Color::White());
	return mesh;
}

std::shared_ptr<Mesh> MeshLibrary::Cone(float radius, float height, int segments)
{
	segments = std::max(3, segments);
	auto mesh = std::make_shared<Mesh>();
	const Vector3 tip{0, height * 0.5F, 0};
	const auto ring = [&](int s) {
		const float phi = 2.0F * Pi * Fraction(s, segments);
		return Vector3{radius * std::cos(phi), -height * 0.5F, radius * std::sin(phi)};
	};
	std::vector<Vector3> base;
	std::vector<Vector2> baseUv;
	for (int s = 0; s < segments; ++s) {
		// Each side has its own tip vertex, with u at the middle of its segment: with four
		// segments the first side uses 0.125 between 0 and 0.25.
		mesh->AddPolygon({tip, ring(s + 1), ring(s)},
			{{Fraction(s, segments) + 0.5F / static_cast<float>(segments), 1}, {Fraction(s + 1, segments), 0},
				{Fraction(s, segments), 0}},
			Color::White());
		const Vector3 corner = ring(s);
		base.push_back(corner);
		baseUv.push_back(Vector2{corner.x, corner.z} / (2.0F * radius) + Vector2{0.5F});
	}
	mesh->AddPolygon(base, baseUv, Color::White());
	return mesh;
}

std::shared_ptr<Mesh> MeshLibrary::Plane(float width, float depth)
{
	auto mesh = std::make_shared<Mesh>();
	const float x = width * 0.5F;
	const float z = depth * 0.5F;
	// This corner order makes the plane face +Y.
	mesh->AddPolygon({{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
		Color::White());
	return mesh;
}

std::shared_ptr<Mesh> MeshLibrary::Quad(float width, float height)
{
	auto mesh = std::make_shared<Mesh>();
	const float x = width * 0.5F;
	const float y = height * 0.5F;
	// This corner order makes the quad face -Z.
	mesh->AddPolygon({{-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
		Color::White());
	return mesh;
}

std::shared_ptr<Mesh> MeshLibrary::Merge(const std::vector<MeshPart>& parts)
{
	auto mesh = std::make_shared<Mesh>();
	for (const MeshPart& part : parts) {
		if (!part.mesh)
			continue;
		// Scale applies first, then rotation, then translation. Without rotation, scale 2 and
		// position (1,0,0) take the point (1,0,0) to (3,0,0).
		const Matrix4 transform = glm::translate(Matrix4{1.0F}, part.position) * glm::mat4_cast(part.rotation) *
			glm::scale(Matrix4{1.0F}, part.scale);
		mesh->Append(*part.mesh, transform, part.color);
	}
	return mesh;
}

}
