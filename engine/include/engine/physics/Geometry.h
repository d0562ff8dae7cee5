#pragma once
#include "engine/physics/Ray.h"
#include "engine/physics/Shapes.h"

#include <optional>

// Exact intersection tests behind the physics queries. Every ray here has a unit direction; a shape
// that contains the ray's origin is not hit (the queries promise that), and touching counts as overlap.
namespace engine::geometry {

/// Where a ray or a moving box first meets a shape.
struct ShapeHit {
	float distance = 0.0F;
	Vector3 point{0, 0, 0};
	Vector3 normal{0, 0, 0};
};

[[nodiscard]] std::optional<ShapeHit> IntersectRay(const Ray& unitRay, const OrientedBox& box);
[[nodiscard]] std::optional<ShapeHit> IntersectRay(const Ray& unitRay, const Sphere& sphere);
[[nodiscard]] std::optional<ShapeHit> IntersectRay(const Ray& unitRay, const WorldShape& shape);

/// Separating-axis test over the fifteen axes of two boxes.
[[nodiscard]] bool Overlaps(const OrientedBox& a, const OrientedBox& b);
[[nodiscard]] bool Overlaps(const OrientedBox& box, const Sphere& sphere);
[[nodiscard]] bool Overlaps(const Sphere& a, const Sphere& b);
[[nodiscard]] bool Overlaps(const WorldShape& a, const WorldShape& b);

/// Sweeps `moving` along the unit `direction` for up to `maxDistance` and reports the first contact.
/// A shape that already overlaps the box at the start is not reported.
[[nodiscard]] std::optional<ShapeHit> SweepBox(const OrientedBox& moving, const Vector3& direction, float maxDistance,
	const OrientedBox& target);
[[nodiscard]] std::optional<ShapeHit> SweepBox(const OrientedBox& moving, const Vector3& direction, float maxDistance,
	const Sphere& target);
[[nodiscard]] std::optional<ShapeHit> SweepBox(const OrientedBox& moving, const Vector3& direction, float maxDistance,
	const WorldShape& target);

}
