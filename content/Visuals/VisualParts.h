#pragma once
#include "engine/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Material;
class Mesh;
class Texture;
class Transform;
struct MeshPart;
}

namespace Kestrane::Content::Visuals {

/// A rectangle on the ground, from its smallest x and z to its largest.
struct GroundRect {
	float minX = 0.0F;
	float minZ = 0.0F;
	float maxX = 0.0F;
	float maxZ = 0.0F;
};

/// The small steps every look is built from: a named node, a node that draws a mesh, a blob shadow.
class VisualParts final {
public:
	/// An empty node under `parent` at a local pose; the pivot that animations turn.
	static engine::GameObject& AddNode(engine::Transform& parent, const std::string& name, const engine::Vector3& position,
		const engine::Vector3& eulerDegrees = {0, 0, 0});
	/// A node under `parent` that draws `mesh` with `material`.
	static engine::GameObject& AddMesh(engine::Transform& parent, const std::string& name,
		std::shared_ptr<const engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
		const engine::Vector3& position = {0, 0, 0}, const engine::Vector3& eulerDegrees = {0, 0, 0});
	/// A node that draws several coloured primitives merged into one mesh, under a white material.
	static engine::GameObject& AddMerged(engine::Transform& parent, const std::string& name,
		const std::vector<engine::MeshPart>& parts, const engine::Vector3& position = {0, 0, 0},
		std::shared_ptr<const engine::Texture> texture = nullptr);
	/// A soft shadow on the ground under `parent`, `size` metres across.
	static engine::GameObject& AddShadow(engine::Transform& parent, const engine::Vector2& size);

	/// A material of one colour, optionally textured on its albedo map.
	[[nodiscard]] static std::shared_ptr<engine::Material> Solid(
		const engine::Color& color, std::shared_ptr<const engine::Texture> albedo = nullptr);
	/// One part of a merged mesh, placed with Euler angles in degrees.
	[[nodiscard]] static engine::MeshPart Part(std::shared_ptr<engine::Mesh> mesh, const engine::Vector3& position,
		const engine::Color& color, const engine::Vector3& eulerDegrees = {0, 0, 0}, const engine::Vector3& scale = {1, 1, 1});

	/// A flat white floor over `outer` at height `y`, facing up, with the `holes` left out: the ground under
	/// what covers it anyway (a yard, a pen, a road, a plot) is not there to be drawn and then hidden. The floor
	/// is cut along every edge of the holes into rectangles that share their corners exactly, so no pixel falls
	/// between two of them.
	[[nodiscard]] static std::shared_ptr<engine::Mesh> FloorAround(
		const GroundRect& outer, const std::vector<GroundRect>& holes, float y = 0.0F);
	/// `rect` grown by `margin` on every side (a negative margin shrinks it).
	[[nodiscard]] static GroundRect Grown(const GroundRect& rect, float margin);

	/// The first node named `name` in the subtree of `root` (itself included), or null.
	[[nodiscard]] static engine::GameObject* TryFindNode(engine::GameObject& root, std::string_view name);
};

}
