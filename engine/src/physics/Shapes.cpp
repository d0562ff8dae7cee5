/*
 * Provides the axis-aligned Bounds and the OrientedBox behind the overlap and sweep tests, both
 * stored as a centre with half sizes.
 */
#include "engine/physics/Shapes.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Bounds::Contains(const Vector3& point) const
{
	const Vector3 offset = glm::abs(point - center);
	return offset.x <= extents.x && offset.y <= extents.y && offset.z <= extents.z;
}

bool Bounds::Intersects(const Bounds& other) const
{
	const Vector3 offset = glm::abs(other.center - center);
	const Vector3 reach = extents + other.extents;
	return offset.x <= reach.x && offset.y <= reach.y && offset.z <= reach.z;
}

Bounds Bounds::Encapsulate(const Bounds& other) const
{
	return FromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

OrientedBox OrientedBox::FromRotation(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation)
{
	// Normalizing first keeps the three matrix columns at unit length, which projections onto the
	// axes depend on.
	const glm::mat3 basis = glm::mat3_cast(glm::normalize(rotation));
	OrientedBox box;
	box.center = center;
	// A negative half size would give ClosestPoint a clamp range whose lower end is above its
	// upper end.
	box.halfExtents = glm::abs(halfExtents);
	for (int i = 0; i < 3; ++i)
		box.axes[i] = basis[i];
	return box;
}

Bounds OrientedBox::WorldBounds() const
{
	// Adds up how far each half edge reaches along the world axes. A box with halves of 1 turned
	// 45 degrees about y reaches about 1.41 in x and z.
	const Vector3 reach = glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y +
		glm::abs(axes[2]) * halfExtents.z;
	return {center, reach};
}

Vector3 OrientedBox::ClosestPoint(const Vector3& point) const
{
	const Vector3 offset = point - center;
	Vector3 result = center;
	for (int i = 0; i < 3; ++i) {
		const float along = std::clamp(glm::dot(offset, axes[i]), -halfExtents[i], halfExtents[i]);
		result += axes[i] * along;
	}
	return result;
}

}
