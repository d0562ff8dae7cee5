/*
 * Tests rays, overlaps and moving boxes against oriented boxes and spheres. Box against box rests
 * on separating axes: Overlaps looks for one axis that shows a gap, while SweepBoxes narrows a
 * SweepWindow axis by axis to find when the gaps close. A box moving at a sphere first sweeps the
 * sphere's bounding cube, then steps forward until it touches. The WorldShape overloads pick the
 * matching pair by kind. Box axes and ray or sweep directions must have unit length, because the
 * results are read as distances.
 */
#include "engine/physics/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::geometry {

namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();
// Directions this close to a face plane count as parallel to it.
constexpr float ParallelEpsilon = 1e-9F;

// Half the length of the box's shadow on a unit axis. With world-aligned axes, half extents (1, 2,
// 3) and axis (0.6, 0.8, 0) it is 0.6 + 1.6 + 0 = 2.2.
float ProjectedRadius(const OrientedBox& box, const Vector3& axis)
{
	return box.halfExtents.x * std::fabs(glm::dot(box.axes[0], axis)) +
		box.halfExtents.y * std::fabs(glm::dot(box.axes[1], axis)) +
		box.halfExtents.z * std::fabs(glm::dot(box.axes[2], axis));
}

// The time window in which a box moving along `direction` overlaps a target on every tested axis,
// built one separating axis at a time (slabs of the two boxes' Minkowski sum).
struct SweepWindow {
	float enter = -Infinity;
	float exit = Infinity;
	Vector3 normal{0, 0, 0};
	bool empty = false;

	// Narrows the window to the travel during which the two shadows on this axis overlap. With
	// separation 5, reach 2 and speed 1 they meet at 3 and part at 7. The window becomes empty
	// once the latest entry lies past the earliest exit.
	void Clip(const Vector3& axis, float separation, float reach, float speed)
	{
		// Without motion along the axis the gap never changes: it either rules out contact for the
		// whole sweep or puts no limit on it. Returning here also avoids dividing by almost zero.
		if (std::fabs(speed) < ParallelEpsilon) {
			if (std::fabs(separation) > reach)
				empty = true;
			return;
		}
		float first = (separation - reach) / speed;
		float last = (separation + reach) / speed;
		if (first > last)
			std::swap(first, last);
		// The axis whose shadows meet last decides the moment of contact, so it also supplies the
		// normal, turned against the motion.
		if (first > enter) {
			enter = first;
			normal = speed > 0.0F ? -axis : axis;
		}
		exit = std::min(exit, last);
		if (enter > exit)
			empty = true;
	}
};

SweepWindow SweepBoxes(const OrientedBox& moving, const Vector3& direction, const OrientedBox& target)
{
	SweepWindow window;
	const Vector3 between = target.center - moving.center;
	auto test = [&](const Vector3& axis) {
		const float reach = ProjectedRadius(moving, axis) + ProjectedRadius(target, axis);
		window.Clip(axis, glm::dot(between, axis), reach, glm::dot(direction, axis));
	};
	for (int i = 0; i < 3 && !window.empty; ++i)
		test(moving.axes[i]);
	for (int i = 0; i < 3 && !window.empty; ++i)
		test(target.axes[i]);
	for (int i = 0; i < 3 && !window.empty; ++i)
		for (int j = 0; j < 3 && !window.empty; ++j) {
			// Nearly parallel edges give a cross product too short to normalize, so that pair is
			// skipped; the face axes already cover the case.
			const Vector3 cross = glm::cross(moving.axes[i], target.axes[j]);
			const float length = glm::length(cross);
			if (length > 1e-6F)
				test(cross / length);
		}
	return window;
}

}

std::optional<ShapeHit> IntersectRay(const Ray& unitRay, const OrientedBox& box)
{
	const Vector3 offset = unitRay.origin - box.center;
	float enter = -Infinity;
	float exit = Infinity;
	Vector3 normal{0, 0, 0};
	for (int i = 0; i < 3; ++i) {
		const float origin = glm::dot(offset, box.axes[i]);
		const float speed = glm::dot(unitRay.direction, box.axes[i]);
		const float half = box.halfExtents[i];
		if (std::fabs(speed) < ParallelEpsilon) {
			if (std::fabs(origin) > half)
				return std::nullopt;
			continue;
		}
		// With the origin at -5 on this axis, half 1 and speed 1, the faces are crossed at 4 and
		// 6. A negative speed crosses them in reverse order, hence the swap.
		float first = (-half - origin) / speed;
		float last = (half - origin) / speed;
		if (first > last)
			std::swap(first, last);
		if (first > enter) {
			enter = first;
			normal = speed > 0.0F ? -box.axes[i] : box.axes[i];
		}
		exit = std::min(exit, last);
		if (enter > exit)
			return std::nullopt;
	}
	// A negative entry means the origin is inside (or the box lies behind the ray).
	if (enter < 0.0F)
		return std::nullopt;
	return ShapeHit{enter, unitRay.origin + unitRay.direction * enter, normal};
}

std::optional<ShapeHit> IntersectRay(const Ray& unitRay, const Sphere& sphere)
{
	const Vector3 offset = unitRay.origin - sphere.center;
	const float along = glm::dot(offset, unitRay.direction);
	const float outside = glm::dot(offset, offset) - sphere.radius * sphere.radius;
	// An origin inside the sphere gives no hit, and one outside that is moving away cannot reach
	// it. The line test below would otherwise accept a sphere behind the ray.
	if (outside < 0.0F || (outside > 0.0F && along > 0.0F))
		return std::nullopt;
	const float discriminant = along * along - outside;
	if (discriminant < 0.0F)
		return std::nullopt;
	// The smaller root is the near side: 5 units from the centre, aimed straight at radius 1,
	// gives 5 - 1 = 4. The clamp stops rounding from making it negative.
	const float distance = std::max(0.0F, -along - std::sqrt(discriminant));
	const Vector3 point = unitRay.origin + unitRay.direction * distance;
	return ShapeHit{distance, point, math::Normalize(point - sphere.center)};
}

std::optional<ShapeHit> IntersectRay(const Ray& unitRay, const WorldShape& shape)
{
	return shape.kind == WorldShape::Kind::Box ? IntersectRay(unitRay, shape.box) : IntersectRay(unitRay, shape.sphere);
}

bool Overlaps(const OrientedBox& a, const OrientedBox& b)
{
	const Vector3 between = b.center - a.center;
	auto separates = [&](const Vector3& axis) {
		return std::fabs(glm::dot(between, axis)) > ProjectedRadius(a, axis) + ProjectedRadius(b, axis);
	};
	for (int i = 0; i < 3; ++i)
		if (separates(a.axes[i]) || separates(b.axes[i]))
			return false;
	for (int i = 0; i < 3; ++i)
		for (int j = 0; j < 3; ++j) {
			const Vector3 cross = glm::cross(a.axes[i], b.axes[j]);
			const float length = glm::length(cross);
			if (length > 1e-6F && separates(cross / length))
				return false;
		}
	return true;
}

bool Overlaps(const OrientedBox& box, const Sphere& sphere)
{
	// A centre inside the box is its own closest point, so the gap is zero and the shapes overlap.
	const Vector3 gap = box.ClosestPoint(sphere.center) - sphere.center;
	return glm::dot(gap, gap) <= sphere.radius * sphere.radius;
}

bool Overlaps(const Sphere& a, const Sphere& b)
{
	const Vector3 gap = a.center - b.center;
	const float reach = a.radius + b.radius;
	return glm::dot(gap, gap) <= reach * reach;
}

bool Overlaps(const WorldShape& a, const WorldShape& b)
{
	using Kind = WorldShape::Kind;
	if (a.kind == Kind::Box && b.kind == Kind::Box)
		return Overlaps(a.box, b.box);
	if (a.kind == Kind::Sphere && b.kind == Kind::Sphere)
		return Overlaps(a.sphere, b.sphere);
	// The kinds differ here, and overlap is symmetric, so the box can go first whichever argument
	// holds it.
	return a.kind == Kind::Box ? Overlaps(a.box, b.sphere) : Overlaps(b.box, a.sphere);
}

std::optional<ShapeHit> SweepBox(const OrientedBox& moving, const Vector3& direction, float maxDistance,
	const OrientedBox& target)
{
	const SweepWindow window = SweepBoxes(moving, direction, target);
	// A negative entry means the boxes overlapped before the move or the target lies behind;
	// neither counts as a hit.
	if (window.empty || window.enter < 0.0F || window.enter > maxDistance)
		return std::nullopt;
	const Vector3 movedCenter = moving.center + direction * window.enter;
	return ShapeHit{window.enter, target.ClosestPoint(movedCenter), window.normal};
}

std::optional<ShapeHit> SweepBox(const OrientedBox& moving, const Vector3& direction, float maxDistance,
	const Sphere& target)
{
	if (Overlaps(moving, target))
		return std::nullopt;
	// The sphere's bounding cube (aligned with the moving box) is met no later than the sphere itself,
	// so its entry time is a safe start for conservative advancement: the gap between a translating box
	// and a ball shrinks by at most the distance travelled.
	const OrientedBox cube = OrientedBox{target.center, {moving.axes[0], moving.axes[1], moving.axes[2]},
		Vector3(target.radius)};
	const SweepWindow window = SweepBoxes(moving, direction, cube);
	if (window.empty || window.exit < 0.0F)
		return std::nullopt;
	float travelled = std::max(0.0F, window.enter);
	// Past the exit the box has left the bounding cube and so cannot meet the sphere any more.
	const float limit = std::min(maxDistance, window.exit);
	for (int iteration = 0; iteration < 64 && travelled <= limit; ++iteration) {
		OrientedBox moved = moving;
		moved.center += direction * travelled;
		const Vector3 nearest = moved.ClosestPoint(target.center);
		const float gap = glm::length(nearest - target.center) - target.radius;
		if (gap <= 1e-4F) {
			const Vector3 normal = math::Normalize(nearest - target.center);
			return ShapeHit{travelled, target.center + normal * target.radius, normal};
		}
		// The gap is a distance the box can cover without passing through the sphere. Glancing
		// approaches shrink it slowly, so the loop is capped, and running out of steps reports no
		// hit.
		travelled += gap;
	}
	return std::nullopt;
}

std::optional<ShapeHit> SweepBox(const OrientedBox& moving, const Vector3& direction, float maxDistance,
	const WorldShape& target)
{
	return target.kind == WorldShape::Kind::Box ? SweepBox(moving, direction, maxDistance, target.box)
												: SweepBox(moving, direction, maxDistance, target.sphere);
}

}
