#pragma once
#include "engine/Math.h"

namespace engine {

/// An axis-aligned box in world space, by centre and half size.
struct Bounds {
	Vector3 center{0, 0, 0};
	Vector3 extents{0, 0, 0};

	[[nodiscard]] static Bounds FromMinMax(const Vector3& min, const Vector3& max)
	{
		return {(min + max) * 0.5F, (max - min) * 0.5F};
	}
	[[nodiscard]] Vector3 min() const { return center - extents; }
	[[nodiscard]] Vector3 max() const { return center + extents; }
	[[nodiscard]] Vector3 size() const { return extents * 2.0F; }
	/// Inclusive of the faces.
	[[nodiscard]] bool Contains(const Vector3& point) const;
	[[nodiscard]] bool Intersects(const Bounds& other) const;
	/// The smallest box holding both.
	[[nodiscard]] Bounds Encapsulate(const Bounds& other) const;
};

/// A box in world space: centre, three unit axes (its local x, y, z) and half sizes along them.
struct OrientedBox {
	Vector3 center{0, 0, 0};
	Vector3 axes[3]{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
	Vector3 halfExtents{0.5F, 0.5F, 0.5F};

	[[nodiscard]] static OrientedBox FromRotation(const Vector3& center, const Vector3& halfExtents,
		const Quaternion& rotation);
	[[nodiscard]] Bounds WorldBounds() const;
	/// The point of the box (surface or inside) nearest `point`.
	[[nodiscard]] Vector3 ClosestPoint(const Vector3& point) const;
};

/// A ball in world space.
struct Sphere {
	Vector3 center{0, 0, 0};
	float radius = 0.5F;

	[[nodiscard]] Bounds WorldBounds() const { return {center, Vector3(radius)}; }
};

/// The world shape of one collider: a box or a sphere.
struct WorldShape {
	enum class Kind { Box, Sphere };
	Kind kind = Kind::Box;
	OrientedBox box;
	Sphere sphere;

	[[nodiscard]] Bounds WorldBounds() const { return kind == Kind::Box ? box.WorldBounds() : sphere.WorldBounds(); }
};

}
