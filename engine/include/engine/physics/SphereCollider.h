#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A sphere collider with its centre in local space; its radius scales with the largest axis of the
/// object's world scale.
class SphereCollider final : public Collider {
public:
	[[nodiscard]] const Vector3& center() const { return _center; }
	void SetCenter(const Vector3& center);
	/// Local radius (0.5 by default).
	[[nodiscard]] float radius() const { return _radius; }
	void SetRadius(float radius);

	using Collider::ComputeWorldShape;
	[[nodiscard]] WorldShape ComputeWorldShape(const Matrix4& localToWorld) const override;

private:
	Vector3 _center{0, 0, 0};
	float _radius = 0.5F;
};

}
