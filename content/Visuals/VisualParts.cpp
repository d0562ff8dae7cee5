/*
 * Helpers that the looks share for putting nodes, meshes and materials into the scene. AddMerged
 * goes through AddMesh, which goes through AddNode, so node creation and posing happen in one
 * place. Part describes a primitive for AddMerged, and FloorAround makes a mesh directly from
 * ground rectangles. No state is kept between calls.
 */
#include "content/Visuals/VisualParts.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/Material.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace Kestrane::Content::Visuals {

engine::GameObject& VisualParts::AddNode(
	engine::Transform& parent, const std::string& name, const engine::Vector3& position, const engine::Vector3& eulerDegrees)
{
	// The new node is created in the runtime that owns the parent, and the pose set next is
	// relative to that parent.
	engine::GameObject& node = parent.gameObject().runtime().CreateGameObject(name, &parent);
	node.transform().SetLocalPosition(position);
	node.transform().SetLocalEulerAngles(eulerDegrees);
	return node;
}

engine::GameObject& VisualParts::AddMesh(engine::Transform& parent, const std::string& name,
	std::shared_ptr<const engine::Mesh> mesh, std::shared_ptr<engine::Material> material, const engine::Vector3& position,
	const engine::Vector3& eulerDegrees)
{
	engine::GameObject& node = AddNode(parent, name, position, eulerDegrees);
	node.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
	return node;
}

// The colours travel in the merged mesh, so the material is white in order not to tint them. The
// whole group costs one node and one renderer, but its parts can't be moved separately afterwards.
engine::GameObject& VisualParts::AddMerged(engine::Transform& parent, const std::string& name,
	const std::vector<engine::MeshPart>& parts, const engine::Vector3& position, std::shared_ptr<const engine::Texture> texture)
{
	return AddMesh(parent, name, engine::MeshLibrary::Merge(parts), Solid(engine::Color::White(), std::move(texture)), position);
}

engine::GameObject& VisualParts::AddShadow(engine::Transform& parent, const engine::Vector2& size)
{
	// Raised 0.01 above the parent's origin, clear of a ground surface at y = 0.
	engine::GameObject& node = AddNode(parent, "Shadow", {0.0F, 0.01F, 0.0F});
	node.AddComponent<engine::DecalProjector>().SetSize(size);
	return node;
}

std::shared_ptr<engine::Material> VisualParts::Solid(const engine::Color& color, std::shared_ptr<const engine::Texture> albedo)
{
	return std::make_shared<engine::Material>(color, std::move(albedo));
}

// The angles are turned into a rotation here, so callers write degrees throughout.
engine::MeshPart VisualParts::Part(std::shared_ptr<engine::Mesh> mesh, const engine::Vector3& position,
	const engine::Color& color, const engine::Vector3& eulerDegrees, const engine::Vector3& scale)
{
	return engine::MeshPart{std::move(mesh), position, engine::math::Euler(eulerDegrees), scale, color};
}

engine::GameObject* VisualParts::TryFindNode(engine::GameObject& root, std::string_view name)
{
	// The walk stops at the first match, so with duplicate names the order of Subtree decides.
	// Names must match exactly, including case.
	for (engine::GameObject* object : root.Subtree(true))
		if (object->name() == name)
			return object;
	return nullptr;
}

// The edges of all rectangles form a grid, and each grid cell is either emitted or skipped whole.
// For an outer of 0..10 both ways and a hole of 4..6 both ways, the cuts are 0, 4, 6, 10 on each
// axis: nine cells, of which the middle one is dropped. With holes present, the outer minimums
// must not exceed its maximums, since std::clamp requires ordered bounds.
std::shared_ptr<engine::Mesh> VisualParts::FloorAround(const GroundRect& outer, const std::vector<GroundRect>& holes, float y)
{
	std::vector<float> xs{outer.minX, outer.maxX};
	std::vector<float> zs{outer.minZ, outer.maxZ};
	for (const GroundRect& hole : holes) {
		// Clamping stops a hole that sticks out from widening the floor; one wholly outside only
		// repeats an outer edge.
		for (const float x : {hole.minX, hole.maxX})
			xs.push_back(std::clamp(x, outer.minX, outer.maxX));
		for (const float z : {hole.minZ, hole.maxZ})
			zs.push_back(std::clamp(z, outer.minZ, outer.maxZ));
	}
	// Sorting must come first because unique removes only neighbouring equals. Without the
	// removal, holes that share an edge would give cells of zero width.
	for (std::vector<float>* edges : {&xs, &zs}) {
		std::sort(edges->begin(), edges->end());
		edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
	}
	auto mesh = std::make_shared<engine::Mesh>();
	for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
		for (std::size_t j = 0; j + 1 < zs.size(); ++j) {
			const float x0 = xs[i];
			const float x1 = xs[i + 1];
			const float z0 = zs[j];
			const float z1 = zs[j + 1];
			const float cx = (x0 + x1) * 0.5F;
			const float cz = (z0 + z1) * 0.5F;
			// Every hole edge is also a cut, so no cell is partly covered and testing its middle
			// is enough. Overlapping holes need no special care.
			const bool covered = std::any_of(holes.begin(), holes.end(),
				[&](const GroundRect& hole) { return cx > hole.minX && cx < hole.maxX && cz > hole.minZ && cz < hole.maxZ; });
			if (covered)
				continue;
			// Wound like MeshLibrary::Plane, so the face looks up.
			mesh->AddPolygon(
				{{x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, engine::Color::White());
		}
	}
	return mesh;
}

// Shrinking by more than half a side puts the minimum above the maximum; as a hole, such a
// rectangle covers nothing in FloorAround.
GroundRect VisualParts::Grown(const GroundRect& rect, float margin)
{
	return GroundRect{rect.minX - margin, rect.minZ - margin, rect.maxX + margin, rect.maxZ + margin};
}

}
