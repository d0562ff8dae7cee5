#pragma once
#include "engine/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

/// One corner of a triangle: position and normal in the mesh's local space, texture coordinate and a
/// per-vertex colour that multiplies the material colour (merged parts keep their own colours this way).
struct Vertex {
	Vector3 position{0, 0, 0};
	Vector3 normal{0, 1, 0};
	Vector2 uv{0, 0};
	Color color = Color::White();
};

/// An indexed triangle mesh. Front faces wind clockwise seen from outside (left-handed), so the
/// cross product of (b - a) and (c - a) points along the outward normal.
/// Meshes are shared between renderers through std::shared_ptr; each has a unique id, and a content key the
/// renderer batches and caches GPU copies by. A mesh is complete before it is first drawn.
class Mesh final {
public:
	Mesh();
	Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

	[[nodiscard]] const std::vector<Vertex>& vertices() const { return _vertices; }
	[[nodiscard]] const std::vector<std::uint32_t>& indices() const { return _indices; }
	[[nodiscard]] std::size_t triangleCount() const { return _indices.size() / 3; }
	/// Unique for the life of the process; a GPU cache keyed by it never confuses two meshes.
	[[nodiscard]] std::uint64_t id() const { return _id; }

	/// A digest of the vertices and triangles: meshes built alike (the same primitive made twice, the same parts
	/// merged for two animals of one look) have the same key and are drawn as one batch. Computed on first
	/// use and again after the mesh grows.
	[[nodiscard]] std::uint64_t contentKey() const;

	/// The smallest box holding every vertex, in local space.
	[[nodiscard]] Vector3 boundsMin() const { return _boundsMin; }
	[[nodiscard]] Vector3 boundsMax() const { return _boundsMax; }

	/// Appends one flat polygon (3 or more corners, wound clockwise from outside) with its face normal.
	void AddPolygon(const std::vector<Vector3>& corners, const std::vector<Vector2>& uvs, const Color& color);
	/// Appends every triangle of `part`, moved by `transform` (normals follow) and tinted by `color`.
	void Append(const Mesh& part, const Matrix4& transform, const Color& color);

private:
	void Grow(const Vector3& point);

	std::vector<Vertex> _vertices;
	std::vector<std::uint32_t> _indices;
	Vector3 _boundsMin{0, 0, 0};
	Vector3 _boundsMax{0, 0, 0};
	std::uint64_t _id;
	mutable std::uint64_t _contentKey = 0;
	mutable bool _contentKeyKnown = false;
};

}
