/*
 * Stores triangles as a vertex list and an index list, and keeps bounds and a content key in step
 * with them. AddPolygon and Append add geometry, widen the bounds through Grow and drop the cached
 * key; contentKey hashes the lists again when next asked. The id is unique to each constructed
 * mesh, while the key depends on content alone.
 */
#include "engine/render/Mesh.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <atomic>
#include <cassert>
#include <cstring>

namespace engine {

namespace {

// Counting starts at 1, and the atomic keeps ids distinct when meshes are built on several
// threads.
std::uint64_t NextMeshId()
{
	static std::atomic<std::uint64_t> counter{0};
	return ++counter;
}

// Newell's method: robust for any planar polygon, and it follows the winding rule of the mesh.
Vector3 PolygonNormal(const std::vector<Vector3>& corners)
{
	// For (0,0,0), (0,0,1), (1,0,1), (1,0,0) the cross products add up to (0,2,0), so the normal
	// is +Y; the reverse order gives -Y.
	Vector3 sum{0, 0, 0};
	for (std::size_t i = 0; i < corners.size(); ++i)
		sum += glm::cross(corners[i], corners[(i + 1) % corners.size()]);
	return math::Normalize(sum);
}

// A 64-bit mix over whole words (the vertex layout has no padding, so equal meshes give equal bytes).
std::uint64_t Digest(std::uint64_t hash, const void* data, std::size_t bytes)
{
	const auto* at = static_cast<const unsigned char*>(data);
	const auto mix = [&hash](std::uint64_t word) {
		hash ^= word + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2);
		hash *= 0xFF51AFD7ED558CCDULL;
		hash ^= hash >> 32;
	};
	for (; bytes >= 8; bytes -= 8, at += 8) {
		std::uint64_t word = 0;
		std::memcpy(&word, at, 8);
		mix(word);
	}
	// Between 0 and 7 bytes remain. Their count goes into the top byte, so a tail of zero bytes
	// still differs from no tail.
	std::uint64_t tail = 0;
	std::memcpy(&tail, at, bytes);
	mix(tail ^ (static_cast<std::uint64_t>(bytes) << 56));
	return hash;
}

static_assert(sizeof(Vertex) == 12 * sizeof(float), "vertices are hashed as plain bytes");

}

Mesh::Mesh() : _id(NextMeshId()) {}

std::uint64_t Mesh::contentKey() const
{
	if (!_contentKeyKnown) {
		// The vertex count seeds the index digest, which in turn seeds the vertex digest, so one
		// key covers both lists.
		std::uint64_t hash = Digest(_vertices.size(), _indices.data(), _indices.size() * sizeof(std::uint32_t));
		_contentKey = Digest(hash, _vertices.data(), _vertices.size() * sizeof(Vertex));
		_contentKeyKnown = true;
	}
	return _contentKey;
}

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
	: _vertices(std::move(vertices)), _indices(std::move(indices)), _id(NextMeshId())
{
	assert(_indices.size() % 3 == 0 && "a mesh is made of whole triangles");
	if (_vertices.empty())
		return;
	_boundsMin = _boundsMax = _vertices.front().position;
	for (const Vertex& vertex : _vertices) {
		_boundsMin = glm::min(_boundsMin, vertex.position);
		_boundsMax = glm::max(_boundsMax, vertex.position);
	}
}

void Mesh::Grow(const Vector3& point)
{
	// Call this after the vertex is pushed: a size of 1 marks the first point, which replaces the
	// initial bounds instead of stretching them.
	if (_vertices.size() <= 1) {
		_boundsMin = _boundsMax = point;
		return;
	}
	_boundsMin = glm::min(_boundsMin, point);
	_boundsMax = glm::max(_boundsMax, point);
}

void Mesh::AddPolygon(const std::vector<Vector3>& corners, const std::vector<Vector2>& uvs, const Color& color)
{
	assert(corners.size() >= 3 && "a polygon needs at least three corners");
	_contentKeyKnown = false;
	const Vector3 normal = PolygonNormal(corners);
	const auto first = static_cast<std::uint32_t>(_vertices.size());
	for (std::size_t i = 0; i < corners.size(); ++i) {
		const Vector2 uv = i < uvs.size() ? uvs[i] : Vector2{0, 0};
		_vertices.push_back(Vertex{corners[i], normal, uv, color});
		Grow(corners[i]);
	}
	// Builds a fan around the first corner: five corners give (0,1,2), (0,2,3) and (0,3,4), each
	// offset by first.
	for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
		_indices.push_back(first);
		_indices.push_back(first + i);
		_indices.push_back(first + i + 1);
	}
}

void Mesh::Append(const Mesh& part, const Matrix4& transform, const Color& color)
{
	_contentKeyKnown = false;
	// Under uneven scale the plain matrix would tilt normals off their surface; the inverse
	// transpose keeps them perpendicular.
	const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(transform));
	// A mirroring transform turns the winding inside out; swapping two corners puts it back.
	const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0F;
	const auto first = static_cast<std::uint32_t>(_vertices.size());
	for (const Vertex& source : part._vertices) {
		Vertex vertex = source;
		vertex.position = Vector3(transform * Vector4(source.position, 1.0F));
		vertex.normal = math::Normalize(normalMatrix * source.normal);
		vertex.color =
			Color{source.color.r * color.r, source.color.g * color.g, source.color.b * color.b, source.color.a * color.a};
		_vertices.push_back(vertex);
		Grow(vertex.position);
	}
	for (std::size_t i = 0; i + 2 < part._indices.size(); i += 3) {
		_indices.push_back(first + part._indices[i]);
		_indices.push_back(first + part._indices[mirrored ? i + 2 : i + 1]);
		_indices.push_back(first + part._indices[mirrored ? i + 1 : i + 2]);
	}
}

}
