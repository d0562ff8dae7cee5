/*
 * Vector, quaternion and colour helpers on top of glm, taking and returning angles in degrees.
 * Near-zero vectors get a defined answer: Normalize yields Zero for one no longer than Epsilon,
 * and LookRotation and AngleAxis turn that into Identity. Euler combines its three turns in one
 * fixed order and ToEuler takes a rotation apart in that same order, so the two must change
 * together.
 */
#include "engine/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

Color Color::Hex(unsigned rgb, float alpha)
{
	// Only the low 24 bits count: 0xFF8000 gives red 1, green 128 / 255, about 0.502, and blue 0.
	return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0F, static_cast<float>((rgb >> 8) & 0xFF) / 255.0F,
		static_cast<float>(rgb & 0xFF) / 255.0F, alpha};
}

// Unlike math::Lerp, t is not clamped, so values outside 0 to 1 extrapolate.
Color Color::Lerp(const Color& a, const Color& b, float t)
{
	return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace math {

Vector3 Normalize(const Vector3& v)
{
	const float length = glm::length(v);
	return length > Epsilon ? v / length : Zero;
}

float Magnitude(const Vector3& v) { return glm::length(v); }

float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta)
{
	const Vector3 delta = target - current;
	const float distance = glm::length(delta);
	// The zero test prevents a division by zero below when maxDelta is negative.
	if (distance <= maxDelta || distance == 0.0F)
		return target;
	return current + delta / distance * maxDelta;
}

float MoveTowards(float current, float target, float maxDelta)
{
	if (std::fabs(target - current) <= maxDelta)
		return target;
	return current + (target > current ? maxDelta : -maxDelta);
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Clamp01(t); }

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal)
{
	const float sqrLength = glm::dot(normal, normal);
	if (sqrLength < Epsilon * Epsilon)
		return v;
	// Dividing by the squared length lets the normal have other lengths than 1: v (1, 3, 0) and
	// normal (0, 2, 0) give 6 / 4 = 1.5, and so (1, 0, 0).
	return v - normal * (glm::dot(v, normal) / sqrLength);
}

float Angle(const Vector3& from, const Vector3& to)
{
	const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
	if (denominator < 1e-15F)
		return 0.0F;
	// Rounding can push the ratio just past 1, where acos returns NaN.
	const float cosine = std::clamp(glm::dot(from, to) / denominator, -1.0F, 1.0F);
	return std::acos(cosine) * Rad2Deg;
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up)
{
	const Vector3 z = Normalize(forward);
	if (z == Zero)
		return Identity;
	Vector3 x = glm::cross(up, z);
	if (glm::length(x) <= Epsilon) {
		// Looking straight along `up`: any right axis perpendicular to forward will do.
		x = glm::cross(std::fabs(z.x) < 0.9F ? Right : Up, z);
	}
	x = glm::normalize(x);
	const Vector3 y = glm::cross(z, x);
	return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

Quaternion Euler(float x, float y, float z)
{
	const Quaternion qx = glm::angleAxis(x * Deg2Rad, Right);
	const Quaternion qy = glm::angleAxis(y * Deg2Rad, Up);
	const Quaternion qz = glm::angleAxis(z * Deg2Rad, Forward);
	// Applied to a vector, z turns first, then x, then y.
	return qy * qx * qz;
}

namespace {
float Wrap360(float degrees)
{
	float wrapped = std::fmod(degrees, 360.0F);
	if (wrapped < 0.0F)
		wrapped += 360.0F;
	// Tiny negative noise would otherwise come out as nearly 360 instead of 0.
	if (wrapped >= 359.9995F)
		wrapped = 0.0F;
	return wrapped;
}
}

Vector3 ToEuler(const Quaternion& rotation)
{
	// R = Ry * Rx * Rz; glm matrices are indexed [column][row].
	const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
	const float sinX = std::clamp(-m[2][1], -1.0F, 1.0F);
	const float x = std::asin(sinX);
	float y = 0.0F;
	float z = 0.0F;
	if (std::fabs(sinX) < 0.99999F) {
		y = std::atan2(m[2][0], m[2][2]);
		z = std::atan2(m[0][1], m[1][1]);
	} else {
		// With x near 90 or -90 degrees, y and z turn about the same axis, so z stays 0 and y
		// carries the whole turn.
		y = std::atan2(-m[0][2], m[0][0]);
	}
	return {Wrap360(x * Rad2Deg), Wrap360(y * Rad2Deg), Wrap360(z * Rad2Deg)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis)
{
	const Vector3 n = Normalize(axis);
	if (n == Zero)
		return Identity;
	return glm::angleAxis(degrees * Deg2Rad, n);
}

float Angle(const Quaternion& a, const Quaternion& b)
{
	const float dot = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0F);
	// Differences below about 0.16 degrees count as 0, which makes RotateTowards snap to its
	// target.
	return dot > 1.0F - 1e-6F ? 0.0F : std::acos(dot) * 2.0F * Rad2Deg;
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t)
{
	Quaternion target = b;
	// A quaternion and its negative are the same rotation; the flip takes the shorter arc.
	if (glm::dot(a, b) < 0.0F)
		target = -b;
	return glm::normalize(glm::slerp(a, target, Clamp01(t)));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees)
{
	const float angle = Angle(from, to);
	if (angle == 0.0F)
		return to;
	return Slerp(from, to, std::min(1.0F, maxDegrees / angle));
}

float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }

float DeltaAngle(float currentDegrees, float targetDegrees)
{
	// fmod keeps the sign of the dividend. From 350 to 10 it gives -340, then 20; the result lies
	// above -180 and goes up to 180.
	float delta = std::fmod(targetDegrees - currentDegrees, 360.0F);
	if (delta < 0.0F)
		delta += 360.0F;
	if (delta > 180.0F)
		delta -= 360.0F;
	return delta;
}

std::string ToString(const Vector3& v)
{
	char buffer[96];
	std::snprintf(buffer, sizeof(buffer), "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
		static_cast<double>(v.z));
	return buffer;
}

std::string ToString(const Vector2& v)
{
	char buffer[64];
	std::snprintf(buffer, sizeof(buffer), "(%.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y));
	return buffer;
}

}
}
