#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A box collider: an oriented box with its centre and size in the local space of its object, so it
/// turns and scales with the object's transform.
class BoxCollider final : public Collider {
public:
	/// Local-space centre of the box.
	[[nodiscard]] const Vector3& center() const { return _center; }
	void SetCenter(const Vector3& center);
	/// Local-space full size of the box (1, 1, 1 by default).
	[[nodiscard]] const Vector3& size() const { return _size; }
	void SetSize(const Vector3& size);

	using Collider::ComputeWorldShape;
	[[nodiscard]] WorldShape ComputeWorldShape(const Matrix4& localToWorld) const override;

private:
	Vector3 _center{0, 0, 0};
	Vector3 _size{1, 1, 1};
};

}
