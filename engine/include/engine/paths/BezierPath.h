#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

/// What a distance or time beyond the path's ends means.
enum class PathEndMode {
	/// Past the end continues from the start; a negative distance counts back from the end.
	Loop,
	/// Clamped to the ends.
	Stop,
};

/// A path of cubic Bezier segments, its control points local to this object (it moves, turns and scales
/// with the object). Points interleave anchors and handles: A0, out0, in1, A1, out1, in2, A2, ... An open
/// path of n segments has 3n + 1 points; a closed one has 3n, its last segment running from the last anchor
/// through the last two handles back to A0.
///
/// Distances are world units along the path, measured on an arc-length table. Times are fractions of the
/// length (0 at the start, 1 at the end), not Bezier parameters, so half the time is half the way.
///
/// Rotation frame (GetRotationAtDistance): local +z (forward) is the tangent in the sense of growing
/// distance; local +y (up) is horizontal, to the right of travel; local +x therefore points down on a flat
/// path. A walker stands upright on it after a further quarter turn of +90 degrees about its own z.
class BezierPath final : public Component {
public:
	static constexpr int SamplesPerSegment = 64;

	/// Replaces the control points; false (logged, path unchanged) when the count does not fit the layout.
	bool SetControlPoints(std::vector<Vector3> localPoints, bool closed);
	[[nodiscard]] const std::vector<Vector3>& controlPoints() const { return _points; }
	[[nodiscard]] bool isClosed() const { return _closed; }
	[[nodiscard]] int segmentCount() const;
	/// World length of the whole path.
	[[nodiscard]] float length() const;

	/// The point of the path nearest a world position.
	[[nodiscard]] Vector3 GetClosestPoint(const Vector3& worldPosition) const;
	/// The time (0..1) of the path point nearest a world position.
	[[nodiscard]] float GetClosestTime(const Vector3& worldPosition) const;
	/// The distance along the path of the path point nearest a world position.
	[[nodiscard]] float GetClosestDistance(const Vector3& worldPosition) const;

	/// World point at a distance along the path.
	[[nodiscard]] Vector3 GetPointAtDistance(float distance, PathEndMode end = PathEndMode::Loop) const;
	/// World unit tangent at a distance, in the sense of growing distance.
	[[nodiscard]] Vector3 GetDirectionAtDistance(float distance, PathEndMode end = PathEndMode::Loop) const;
	/// World rotation at a distance (see the frame above).
	[[nodiscard]] Quaternion GetRotationAtDistance(float distance, PathEndMode end = PathEndMode::Loop) const;
	/// World point at a time (fraction of the length).
	[[nodiscard]] Vector3 GetPointAtTime(float time, PathEndMode end = PathEndMode::Loop) const;

	/// `count` world points spaced evenly by distance from the start to the end inclusive (a closed path's
	/// last point repeats its first), for the renderer's debug lines.
	[[nodiscard]] std::vector<Vector3> SampleForDebug(int count) const;

	/// Control points of a closed circle in the object's x-z plane, `segments` arcs counter-clockwise seen
	/// from above, starting at (radius, 0, 0).
	[[nodiscard]] static std::vector<Vector3> CircleControlPoints(float radius, int segments = 4);

private:
	struct Sample {
		float parameter = 0.0F;
		float distance = 0.0F;
		Vector3 point{0, 0, 0};
	};
	struct Nearest {
		float parameter = 0.0F;
		float distance = 0.0F;
	};

	void EnsureTable() const;
	[[nodiscard]] float WrapDistance(float distance, PathEndMode end) const;
	[[nodiscard]] float ParameterAtDistance(float distance) const;
	[[nodiscard]] Nearest FindNearest(const Vector3& worldPosition) const;
	[[nodiscard]] float SearchNearestParameter(const Vector3& worldPosition, float low, float high) const;
	[[nodiscard]] float WrapParameter(float parameter) const;
	[[nodiscard]] float DistanceAtParameter(float parameter) const;
	// The four control points of the segment a curve parameter falls in, and the parameter within it.
	struct SegmentAt {
		const Vector3* p[4];
		float t;
	};
	[[nodiscard]] SegmentAt Segment(float parameter) const;
	[[nodiscard]] Vector3 LocalPoint(float parameter) const;
	[[nodiscard]] Vector3 LocalDerivative(float parameter) const;
	[[nodiscard]] Vector3 WorldPoint(float parameter) const;
	[[nodiscard]] Vector3 WorldDirection(float parameter) const;

	std::vector<Vector3> _points;
	bool _closed = false;
	std::uint32_t _pointsVersion = 0;

	// The arc-length table, rebuilt when the points or a transform on the object's chain change.
	mutable std::vector<Sample> _samples;
	mutable Matrix4 _localToWorld{1.0F};
	mutable std::uint64_t _tablePose = 0;
	mutable std::uint64_t _tableTopology = 0;
	mutable std::uint32_t _tableVersion = ~0U;
};

}
