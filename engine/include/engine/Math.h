#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

// One convention everywhere: left-handed, y up, z forward, angles in degrees at the API, rotations as
// quaternions applied as q * v. A positive turn about y takes forward (+z) towards right (+x).
namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// An RGBA colour with components in 0..1.
struct Color {
	float r = 1.0F, g = 1.0F, b = 1.0F, a = 1.0F;
	bool operator==(const Color&) const = default;
	[[nodiscard]] static Color White() { return {1, 1, 1, 1}; }
	[[nodiscard]] static Color Black() { return {0, 0, 0, 1}; }
	[[nodiscard]] static Color Clear() { return {0, 0, 0, 0}; }
	[[nodiscard]] static Color Hex(unsigned rgb, float alpha = 1.0F);
	[[nodiscard]] static Color Lerp(const Color& a, const Color& b, float t);
};

namespace math {

inline constexpr float Epsilon = 1e-5F;
inline constexpr float Deg2Rad = 0.017453292519943295F;
inline constexpr float Rad2Deg = 57.29577951308232F;

inline const Vector3 Forward{0, 0, 1};
inline const Vector3 Back{0, 0, -1};
inline const Vector3 Up{0, 1, 0};
inline const Vector3 Down{0, -1, 0};
inline const Vector3 Right{1, 0, 0};
inline const Vector3 Left{-1, 0, 0};
inline const Vector3 Zero{0, 0, 0};
inline const Vector3 One{1, 1, 1};
inline const Quaternion Identity{1, 0, 0, 0};

/// The unit vector along `v`, or zero when its length is 1e-5 or less.
[[nodiscard]] Vector3 Normalize(const Vector3& v);
[[nodiscard]] float Magnitude(const Vector3& v);
[[nodiscard]] float Distance(const Vector3& a, const Vector3& b);
/// Moves `current` towards `target` by at most `maxDelta`, never past it.
[[nodiscard]] Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
[[nodiscard]] float MoveTowards(float current, float target, float maxDelta);
[[nodiscard]] Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
/// Projects `v` onto the plane with the given normal.
[[nodiscard]] Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal);
/// Unsigned angle between two directions, in degrees.
[[nodiscard]] float Angle(const Vector3& from, const Vector3& to);

/// The rotation that looks along `forward` with `up` as near the local up as possible.
/// A zero forward gives the identity.
[[nodiscard]] Quaternion LookRotation(const Vector3& forward, const Vector3& up = Up);
/// Rotation from Euler angles in degrees, applied z, then x, then y.
[[nodiscard]] Quaternion Euler(const Vector3& degrees);
[[nodiscard]] Quaternion Euler(float x, float y, float z);
/// Euler angles in degrees (each in 0..360) of a rotation, the inverse of Euler.
[[nodiscard]] Vector3 ToEuler(const Quaternion& rotation);
[[nodiscard]] Quaternion AngleAxis(float degrees, const Vector3& axis);
/// Turns `from` towards `to` by at most `maxDegrees`.
[[nodiscard]] Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
/// Spherical interpolation along the shorter arc; t is clamped to 0..1.
[[nodiscard]] Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
[[nodiscard]] float Angle(const Quaternion& a, const Quaternion& b);
[[nodiscard]] float Clamp01(float value);
[[nodiscard]] float DeltaAngle(float currentDegrees, float targetDegrees);

/// "(x.xx, y.yy, z.zz)", the one way vectors are printed.
[[nodiscard]] std::string ToString(const Vector3& v);
[[nodiscard]] std::string ToString(const Vector2& v);

}
}
