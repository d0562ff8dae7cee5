#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetCenter(const Vector3& center)
{
	_center = center;
	MarkShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size)
{
	_size = size;
	MarkShapeChanged();
}

WorldShape BoxCollider::ComputeWorldShape(const Matrix4& localToWorld) const
{
	WorldShape shape;
	shape.kind = WorldShape::Kind::Box;
	shape.box.center = Vector3(localToWorld * Vector4(_center, 1.0F));
	const Vector3 half = glm::abs(_size) * 0.5F;
	for (int i = 0; i < 3; ++i) {
		// The matrix columns carry the world scale; a collapsed axis keeps its direction with no extent.
		const Vector3 column(localToWorld[i]);
		const float scale = glm::length(column);
		if (scale > 1e-12F)
			shape.box.axes[i] = column / scale;
		shape.box.halfExtents[i] = half[i] * scale;
	}
	return shape;
}

}
