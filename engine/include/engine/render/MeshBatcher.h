#pragma once
#include "engine/Math.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Mesh;
class MeshRenderer;
class Texture;

/// One renderer's place in a batch: where it stands this frame and the colour it is drawn in.
struct MeshInstance {
	Matrix4 world{1.0F};
	Color color = Color::White();
	/// Distance from the camera to the centre of the mesh's bounds, in world units.
	float distance = 0.0F;
};

/// Renderers drawn as one: the same mesh, textures and texture transforms; only their world matrices and
/// colours differ. A translucent batch (a colour below full alpha or a texture with see-through pixels) is
/// drawn blended, after every opaque one.
struct MeshBatch {
	std::shared_ptr<const Mesh> mesh;
	std::shared_ptr<const Texture> albedo;
	std::shared_ptr<const Texture> detail;
	/// Offset (x, y) and scale (z, w) of each map.
	Vector4 albedoTransform{0, 0, 1, 1};
	Vector4 detailTransform{0, 0, 1, 1};
	bool translucent = false;
	/// The batch's instances: `count` of them from `first` in MeshBatcher::instances().
	std::size_t first = 0;
	std::size_t count = 0;
};

/// Groups the visible mesh renderers of a frame into batches, so the draws grow with the looks in the scene,
/// not with its objects. The batches are rebuilt from the renderers every frame: an object moved, hidden,
/// recoloured or destroyed is drawn as it is now, never as it was. Opaque batches come first, nearest first
/// and each nearest first inside, so the depth test skips what lies behind; translucent renderers keep the
/// order they were given in (neighbours of one look still share a batch). The storage is reused, so a steady
/// scene allocates nothing.
class MeshBatcher final {
public:
	/// Rebuilds the batches from `renderers` (hidden ones and ones without a mesh are left out) seen from `eye`.
	void Build(const std::vector<MeshRenderer*>& renderers, const Vector3& eye);

	[[nodiscard]] const std::vector<MeshBatch>& batches() const { return _batches; }
	[[nodiscard]] const std::vector<MeshInstance>& instances() const { return _instances; }

private:
	struct Entry {
		MeshRenderer* renderer = nullptr;
		std::uint64_t mesh = 0;
		std::uint64_t albedo = 0;
		std::uint64_t detail = 0;
		Vector4 albedoTransform{0, 0, 1, 1};
		Vector4 detailTransform{0, 0, 1, 1};
		bool translucent = false;
		std::size_t order = 0;
		MeshInstance instance;
	};

	static bool SameLook(const Entry& a, const Entry& b);
	void Open(const Entry& entry);

	std::vector<Entry> _entries;
	std::vector<MeshBatch> _batches;
	std::vector<MeshInstance> _instances;
};

}
