/*
 * Groups visible renderers into batches that can be drawn as instances of one mesh with one set of
 * textures. Build turns each renderer into an entry, sorts the entries so that equal looks sit
 * side by side, then cuts the sorted list into batches. Each batch refers to a run in the shared
 * instance list by its first index and count. Opaque batches come first, nearest first, and
 * translucent ones follow in the order given.
 */
#include "engine/render/MeshBatcher.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <tuple>

namespace engine {

namespace {

std::uint64_t IdOf(const std::shared_ptr<const Texture>& texture) { return texture ? texture->id() : 0; }

Vector4 TransformOf(const MeshRenderer& renderer, const std::string& map)
{
	const Vector2 offset = renderer.ResolvedTextureOffset(map);
	const Vector2 scale = renderer.ResolvedTextureScale(map);
	return Vector4{offset.x, offset.y, scale.x, scale.y};
}

auto Tie(const Vector4& v) { return std::tie(v.x, v.y, v.z, v.w); }

bool SeeThrough(const std::shared_ptr<const Texture>& texture) { return texture && !texture->opaque(); }

}

// Meshes are compared by content key, so separately built meshes with equal data share a batch.
// Colour is left out because each instance carries its own.
bool MeshBatcher::SameLook(const Entry& a, const Entry& b)
{
	return a.translucent == b.translucent && a.mesh == b.mesh && a.albedo == b.albedo && a.detail == b.detail &&
		a.albedoTransform == b.albedoTransform && a.detailTransform == b.detailTransform;
}

void MeshBatcher::Open(const Entry& entry)
{
	MeshBatch batch;
	batch.mesh = entry.renderer->mesh();
	batch.albedo = entry.renderer->ResolvedTexture(Material::AlbedoMap);
	batch.detail = entry.renderer->ResolvedTexture(Material::DetailMap);
	batch.albedoTransform = entry.albedoTransform;
	batch.detailTransform = entry.detailTransform;
	batch.translucent = entry.translucent;
	// The run starts at the current end of the list, so Open must be called before the entry's own
	// instance is pushed.
	batch.first = _instances.size();
	_batches.push_back(std::move(batch));
}

void MeshBatcher::Build(const std::vector<MeshRenderer*>& renderers, const Vector3& eye)
{
	_entries.clear();
	_batches.clear();
	_instances.clear();
	for (MeshRenderer* renderer : renderers) {
		// The mesh is dereferenced below without a check, so this relies on visible renderers
		// having one.
		if (!renderer->isVisible())
			continue;
		Entry entry;
		entry.renderer = renderer;
		const Mesh& mesh = *renderer->mesh();
		entry.mesh = mesh.contentKey();
		const auto albedo = renderer->ResolvedTexture(Material::AlbedoMap);
		const auto detail = renderer->ResolvedTexture(Material::DetailMap);
		entry.albedo = IdOf(albedo);
		entry.detail = IdOf(detail);
		entry.albedoTransform = TransformOf(*renderer, Material::AlbedoMap);
		entry.detailTransform = TransformOf(*renderer, Material::DetailMap);
		entry.instance.world = renderer->transform().localToWorldMatrix();
		entry.instance.color = renderer->ResolvedColor();
		// One see-through source is enough: the resolved colour's alpha or either texture.
		entry.translucent = entry.instance.color.a < 1.0F || SeeThrough(albedo) || SeeThrough(detail);
		const Vector3 centre = (mesh.boundsMin() + mesh.boundsMax()) * 0.5F;
		entry.instance.distance = glm::length(Vector3{entry.instance.world * Vector4{centre, 1.0F}} - eye);
		// std::sort is not stable, so this index settles ties and keeps the result repeatable.
		entry.order = _entries.size();
		_entries.push_back(entry);
	}
	// Opaque entries by look and then by distance; translucent ones after them in the order given.
	std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
		if (a.translucent != b.translucent)
			return !a.translucent;
		// Only neighbours can share a batch here: looks A, B, A give three batches, since joining
		// the two A entries would change the blending order.
		if (a.translucent)
			return a.order < b.order;
		const auto lookA = std::tie(a.mesh, a.albedo, a.detail);
		const auto lookB = std::tie(b.mesh, b.albedo, b.detail);
		if (lookA != lookB)
			return lookA < lookB;
		if (a.albedoTransform != b.albedoTransform)
			return Tie(a.albedoTransform) < Tie(b.albedoTransform);
		if (a.detailTransform != b.detailTransform)
			return Tie(a.detailTransform) < Tie(b.detailTransform);
		return std::tie(a.instance.distance, a.order) < std::tie(b.instance.distance, b.order);
	});
	// Counts opaque batches, not entries; they fill the front of the batch list because opaque
	// entries were sorted first.
	std::size_t opaque = 0;
	for (std::size_t i = 0; i < _entries.size(); ++i) {
		const Entry& entry = _entries[i];
		if (i == 0 || !SameLook(entry, _entries[i - 1])) {
			Open(entry);
			opaque += entry.translucent ? 0 : 1;
		}
		_instances.push_back(entry.instance);
		++_batches.back().count;
	}
	// Nearest batch first: its nearest instance leads it.
	std::sort(
		_batches.begin(), _batches.begin() + static_cast<std::ptrdiff_t>(opaque), [this](const MeshBatch& a, const MeshBatch& b) {
			// Only the batches move. The instances stay in place, so every first index remains
			// valid during and after the sort.
			return std::tie(_instances[a.first].distance, a.first) < std::tie(_instances[b.first].distance, b.first);
		});
}

}
