/*
 * Turns a local centre and radius into a world-space sphere; each setter calls MarkShapeChanged
 * after storing its value.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::SetCenter(const Vector3& center)
{
	_center = center;
	MarkShapeChanged();
}

void SphereCollider::SetRadius(float radius)
{
	_radius = radius;
	MarkShapeChanged();
}

WorldShape SphereCollider::ComputeWorldShape(const Matrix4& localToWorld) const
{
	WorldShape shape;
	shape.kind = WorldShape::Kind::Sphere;
	shape.sphere.center = Vector3(localToWorld * Vector4(_center, 1.0F));
	// A sphere cannot stretch unevenly, so the longest axis wins: scale (1, 2, 3) with radius 0.5
	// gives 1.5.
	const float scale = std::max({glm::length(Vector3(localToWorld[0])), glm::length(Vector3(localToWorld[1])),
		glm::length(Vector3(localToWorld[2]))});
	shape.sphere.radius = std::fabs(_radius) * scale;
	return shape;
}

}
