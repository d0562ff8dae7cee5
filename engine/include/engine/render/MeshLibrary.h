#pragma once
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace engine {

/// One piece of a merged model: a primitive, where it sits in the model and its colour.
struct MeshPart {
	std::shared_ptr<const Mesh> mesh;
	Vector3 position{0, 0, 0};
	Quaternion rotation{1, 0, 0, 0};
	Vector3 scale{1, 1, 1};
	Color color = Color::White();
};

/// Procedural low-poly primitives, centred on the origin, sizes in metres. Every face is flat
/// (its own corners and face normal), which gives the faceted look of the game's models.
class MeshLibrary final {
public:
	/// A box of the given full size.
	[[nodiscard]] static std::shared_ptr<Mesh> Box(const Vector3& size = {1, 1, 1});
	/// A box whose edges and corners are rounded with `radius` (clamped to half the smallest side),
	/// using `segments` facets per quarter circle.
	[[nodiscard]] static std::shared_ptr<Mesh> RoundedBox(const Vector3& size, float radius, int segments = 3);
	/// A sphere of `segments` slices around y and `rings` bands from pole to pole.
	[[nodiscard]] static std::shared_ptr<Mesh> Sphere(float radius = 0.5F, int segments = 16, int rings = 8);
	/// An upright cylinder with capped ends, centred on the origin.
	[[nodiscard]] static std::shared_ptr<Mesh> Cylinder(float radius = 0.5F, float height = 1.0F, int segments = 16);
	/// An upright cone: the base at -height/2, the tip at +height/2.
	[[nodiscard]] static std::shared_ptr<Mesh> Cone(float radius = 0.5F, float height = 1.0F, int segments = 16);
	/// A flat rectangle in the xz plane facing up.
	[[nodiscard]] static std::shared_ptr<Mesh> Plane(float width = 1.0F, float depth = 1.0F);
	/// A quad in the xy plane facing -z (towards a camera looking along +z), for sprites and billboards.
	[[nodiscard]] static std::shared_ptr<Mesh> Quad(float width = 1.0F, float height = 1.0F);
	/// One mesh made of many parts, each moved and tinted; parts without a mesh are skipped.
	[[nodiscard]] static std::shared_ptr<Mesh> Merge(const std::vector<MeshPart>& parts);
};

}
