/*
 * Evaluates a chain of cubic Bezier segments and lets callers move along it by world distance. A
 * curve parameter holds the segment in its whole part and the place within it in its fraction;
 * since equal parameter steps cover unequal distances, EnsureTable samples the curve into a table
 * that converts between the two. The table and the cached matrix are rebuilt on demand, when the
 * points or the transform chain have changed. The helpers that read them do not refresh them, so a
 * query goes through length, WrapDistance or FindNearest first.
 */
#include "engine/paths/BezierPath.h"

#include "engine/Log.h"
#include "engine/Transform.h"
#include "physics/ChainStamp.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

// An open path shares anchors between neighbours and needs 3n + 1 points, so 7 make two segments.
// A closed one also reuses its first anchor as its last and needs 3n, so 6 make two. Any other
// count leaves the old path in place.
bool BezierPath::SetControlPoints(std::vector<Vector3> localPoints, bool closed)
{
	const std::size_t count = localPoints.size();
	const bool fits = closed ? (count >= 3 && count % 3 == 0) : (count >= 4 && count % 3 == 1);
	if (!fits) {
		Log::Error("BezierPath: " + std::to_string(count) + " control points do not make " +
			(closed ? "a closed path (3 per segment)" : "an open path (3 per segment plus 1)") +
			"; the path is unchanged");
		return false;
	}
	_points = std::move(localPoints);
	_closed = closed;
	++_pointsVersion;
	return true;
}

int BezierPath::segmentCount() const
{
	if (_points.empty())
		return 0;
	return static_cast<int>(_closed ? _points.size() / 3 : (_points.size() - 1) / 3);
}

float BezierPath::length() const
{
	EnsureTable();
	return _samples.empty() ? 0.0F : _samples.back().distance;
}

void BezierPath::EnsureTable() const
{
	const ChainStamp stamp = ChainStamp::Of(transform());
	if (_tableVersion == _pointsVersion && stamp.pose == _tablePose && stamp.topology == _tableTopology)
		return;
	// Recorded before the early return below, so that a path without points is not worked out
	// again on each query.
	_tableVersion = _pointsVersion;
	_tablePose = stamp.pose;
	_tableTopology = stamp.topology;
	// WorldPoint reads this matrix, so it has to be current before the sampling loop. Distances
	// are therefore world lengths and include the transform's scale.
	_localToWorld = transform().localToWorldMatrix();
	_samples.clear();
	const int segments = segmentCount();
	if (segments == 0)
		return;
	const int total = segments * SamplesPerSegment;
	_samples.reserve(static_cast<std::size_t>(total) + 1);
	float distance = 0.0F;
	// Runs to total inclusive, so that both ends have a sample. On a closed path the last one
	// lands on the first anchor again, which puts the closing segment into the length.
	for (int i = 0; i <= total; ++i) {
		const float parameter = static_cast<float>(i) / static_cast<float>(SamplesPerSegment);
		const Vector3 point = WorldPoint(parameter);
		if (i > 0)
			distance += glm::length(point - _samples.back().point);
		_samples.push_back({parameter, distance, point});
	}
}

// Calling length also refreshes the table for the lookup that follows. Stop clamps to the ends;
// otherwise the distance goes round: on a path of length 10, 23 becomes 3 and -3 becomes 7.
float BezierPath::WrapDistance(float distance, PathEndMode end) const
{
	const float total = length();
	if (total <= 0.0F)
		return 0.0F;
	if (end == PathEndMode::Stop)
		return std::clamp(distance, 0.0F, total);
	float wrapped = std::fmod(distance, total);
	if (wrapped < 0.0F)
		wrapped += total;
	return wrapped;
}

float BezierPath::ParameterAtDistance(float distance) const
{
	if (_samples.size() < 2)
		return 0.0F;
	// Finds the first sample farther than the distance, so the one before it is at or below it.
	// Between samples at 2 and 4, a distance of 3 gives the parameter halfway between theirs.
	const auto after = std::upper_bound(_samples.begin(), _samples.end(), distance,
		[](float value, const Sample& sample) { return value < sample.distance; });
	if (after == _samples.end())
		return _samples.back().parameter;
	if (after == _samples.begin())
		return 0.0F;
	const Sample& low = *(after - 1);
	const Sample& high = *after;
	const float span = high.distance - low.distance;
	const float fraction = span > 0.0F ? (distance - low.distance) / span : 0.0F;
	return low.parameter + (high.parameter - low.parameter) * fraction;
}

BezierPath::Nearest BezierPath::FindNearest(const Vector3& worldPosition) const
{
	EnsureTable();
	if (_samples.size() < 2)
		return {};
	std::size_t nearestChord = 0;
	float best = std::numeric_limits<float>::infinity();
	for (std::size_t i = 0; i + 1 < _samples.size(); ++i) {
		const Vector3& a = _samples[i].point;
		const Vector3 chord = _samples[i + 1].point - a;
		const float chordSquared = glm::dot(chord, chord);
		// The projection is clamped to the chord's ends; a chord of no length counts as its start
		// point, which avoids dividing by zero.
		const float fraction =
			chordSquared > 0.0F ? std::clamp(glm::dot(worldPosition - a, chord) / chordSquared, 0.0F, 1.0F) : 0.0F;
		const Vector3 offset = a + chord * fraction - worldPosition;
		// Strictly nearer only, so a closed path's start wins over its end at the seam.
		if (const float squared = glm::dot(offset, offset); squared < best) {
			best = squared;
			nearestChord = i;
		}
	}
	// Chords cut inside the curve, so the nearest chord only brackets the answer; the search on the curve
	// itself over that chord and its neighbours finds it.
	const float step = 1.0F / static_cast<float>(SamplesPerSegment);
	// On a closed path the range may run below 0 or past the last segment, because the search
	// wraps each parameter it tries. An open path has nothing there, so its range is cut.
	float low = _samples[nearestChord].parameter - step;
	float high = _samples[nearestChord + 1].parameter + step;
	if (!_closed) {
		low = std::max(low, 0.0F);
		high = std::min(high, static_cast<float>(segmentCount()));
	}
	Nearest nearest;
	nearest.parameter = WrapParameter(SearchNearestParameter(worldPosition, low, high));
	nearest.distance = DistanceAtParameter(nearest.parameter);
	// Float rounding leaves a point at a closed path's start a hair before its end; it is the start.
	if (_closed && _samples.back().distance - nearest.distance < 1e-4F * _samples.back().distance)
		nearest = {};
	return nearest;
}

float BezierPath::SearchNearestParameter(const Vector3& worldPosition, float low, float high) const
{
	// Golden-section search: the gap to a point is unimodal over so short a stretch of curve.
	auto gap = [&](float parameter) {
		const Vector3 offset = WorldPoint(WrapParameter(parameter)) - worldPosition;
		return glm::dot(offset, offset);
	};
	constexpr float Golden = 0.618034F;
	float left = high - (high - low) * Golden;
	float right = low + (high - low) * Golden;
	float leftGap = gap(left);
	float rightGap = gap(right);
	// Each pass keeps 0.618 of the range and needs one new gap, as the other inner point is
	// reused. From 0..1 the points are 0.382 and 0.618; if the left is nearer, the range becomes
	// 0..0.618 with points 0.236 and 0.382.
	for (int iteration = 0; iteration < 40; ++iteration) {
		if (leftGap <= rightGap) {
			high = right;
			right = left;
			rightGap = leftGap;
			left = high - (high - low) * Golden;
			leftGap = gap(left);
		} else {
			low = left;
			left = right;
			leftGap = rightGap;
			right = low + (high - low) * Golden;
			rightGap = gap(right);
		}
	}
	return (low + high) * 0.5F;
}

float BezierPath::WrapParameter(float parameter) const
{
	const float top = static_cast<float>(segmentCount());
	if (!_closed)
		return std::clamp(parameter, 0.0F, top);
	// Needs at least one segment, since the remainder by zero is not a number. With four segments,
	// -0.25 becomes 3.75 and 4 becomes 0.
	float wrapped = std::fmod(parameter, top);
	if (wrapped < 0.0F)
		wrapped += top;
	return wrapped;
}

float BezierPath::DistanceAtParameter(float parameter) const
{
	const float scaled = parameter * static_cast<float>(SamplesPerSegment);
	// Samples are evenly spaced in parameter, so the index is computed without a search. It stops
	// at the last but one, so the path's end reads as fraction 1 of the last chord. Fewer than two
	// samples would make the subtraction wrap around.
	const std::size_t index = std::min(static_cast<std::size_t>(std::max(scaled, 0.0F)), _samples.size() - 2);
	const float fraction = std::clamp(scaled - static_cast<float>(index), 0.0F, 1.0F);
	return _samples[index].distance + (_samples[index + 1].distance - _samples[index].distance) * fraction;
}

Vector3 BezierPath::GetClosestPoint(const Vector3& worldPosition) const
{
	const Nearest nearest = FindNearest(worldPosition);
	return _samples.empty() ? transform().position() : WorldPoint(nearest.parameter);
}

float BezierPath::GetClosestTime(const Vector3& worldPosition) const
{
	// The result is a share of the path's length, from 0 to 1, and not a curve parameter.
	const float total = length();
	return total > 0.0F ? FindNearest(worldPosition).distance / total : 0.0F;
}

// Measured along the path from its start, not from the given position to the curve.
float BezierPath::GetClosestDistance(const Vector3& worldPosition) const { return FindNearest(worldPosition).distance; }

Vector3 BezierPath::GetPointAtDistance(float distance, PathEndMode end) const
{
	// Has to come before the test for an empty table, because this call is what refreshes it.
	const float wrapped = WrapDistance(distance, end);
	return _samples.empty() ? transform().position() : WorldPoint(ParameterAtDistance(wrapped));
}

Vector3 BezierPath::GetDirectionAtDistance(float distance, PathEndMode end) const
{
	const float wrapped = WrapDistance(distance, end);
	return _samples.empty() ? math::Forward : WorldDirection(ParameterAtDistance(wrapped));
}

Quaternion BezierPath::GetRotationAtDistance(float distance, PathEndMode end) const
{
	const Vector3 forward = GetDirectionAtDistance(distance, end);
	return math::LookRotation(forward, glm::cross(math::Up, forward));
}

Vector3 BezierPath::GetPointAtTime(float time, PathEndMode end) const
{
	return GetPointAtDistance(time * length(), end);
}

std::vector<Vector3> BezierPath::SampleForDebug(int count) const
{
	std::vector<Vector3> points;
	if (count <= 0)
		return points;
	const float total = length();
	points.reserve(static_cast<std::size_t>(count));
	for (int i = 0; i < count; ++i) {
		const float fraction = count == 1 ? 0.0F : static_cast<float>(i) / static_cast<float>(count - 1);
		// Stop keeps the last point at the path's end; wrapping would send the full length of a
		// path back to its start.
		points.push_back(GetPointAtDistance(fraction * total, PathEndMode::Stop));
	}
	return points;
}

std::vector<Vector3> BezierPath::CircleControlPoints(float radius, int segments)
{
	// One segment would need a quarter arc of 90 degrees in the tangent below, which has no finite
	// value.
	segments = std::max(segments, 2);
	const float arc = 2.0F * std::numbers::pi_v<float> / static_cast<float>(segments);
	// The handle length that makes a cubic follow a circular arc most closely.
	const float handle = radius * 4.0F / 3.0F * std::tan(arc / 4.0F);
	auto anchor = [&](int i) {
		const float angle = arc * static_cast<float>(i);
		return Vector3(std::cos(angle), 0.0F, std::sin(angle)) * radius;
	};
	auto tangent = [&](int i) {
		const float angle = arc * static_cast<float>(i);
		return Vector3(-std::sin(angle), 0.0F, std::cos(angle));
	};
	std::vector<Vector3> points;
	for (int i = 0; i < segments; ++i) {
		points.push_back(anchor(i));
		points.push_back(anchor(i) + tangent(i) * handle);
		// The closing anchor is not added, so the result has three points per segment and fits
		// SetControlPoints only as a closed path.
		points.push_back(anchor(i + 1) - tangent(i + 1) * handle);
	}
	return points;
}

BezierPath::SegmentAt BezierPath::Segment(float parameter) const
{
	const int segments = segmentCount();
	// Parameter 2.25 gives segment 2 at 0.25, using points 6 to 9. The clamp puts the path's very
	// end at 1 in the last segment, and the remainder below leads a closed path's last segment
	// back to point 0. Callers must have at least one segment.
	const int segment = std::clamp(static_cast<int>(std::floor(parameter)), 0, segments - 1);
	const std::size_t first = static_cast<std::size_t>(segment) * 3;
	return {{&_points[first], &_points[first + 1], &_points[first + 2], &_points[(first + 3) % _points.size()]},
		std::clamp(parameter - static_cast<float>(segment), 0.0F, 1.0F)};
}

Vector3 BezierPath::LocalPoint(float parameter) const
{
	const SegmentAt at = Segment(parameter);
	const float t = at.t;
	const float u = 1.0F - t;
	return *at.p[0] * (u * u * u) + *at.p[1] * (3.0F * u * u * t) + *at.p[2] * (3.0F * u * t * t) + *at.p[3] * (t * t * t);
}

Vector3 BezierPath::LocalDerivative(float parameter) const
{
	const SegmentAt at = Segment(parameter);
	const float t = at.t;
	const float u = 1.0F - t;
	return (*at.p[1] - *at.p[0]) * (3.0F * u * u) + (*at.p[2] - *at.p[1]) * (6.0F * u * t) +
		(*at.p[3] - *at.p[2]) * (3.0F * t * t);
}

Vector3 BezierPath::WorldPoint(float parameter) const
{
	return Vector3(_localToWorld * Vector4(LocalPoint(parameter), 1.0F));
}

Vector3 BezierPath::WorldDirection(float parameter) const
{
	// The zero in the fourth component keeps the transform's translation out of a direction.
	Vector3 direction = Vector3(_localToWorld * Vector4(LocalDerivative(parameter), 0.0F));
	if (glm::length(direction) <= 1e-6F) {
		// A handle that sits on its anchor leaves no derivative there; the nearby chord gives the way.
		const float step = 1e-3F;
		const float top = static_cast<float>(segmentCount());
		// At either end of the path the clamp leaves a one-sided chord, such as 0 to 0.001 at the
		// start.
		direction = WorldPoint(std::min(parameter + step, top)) - WorldPoint(std::max(parameter - step, 0.0F));
	}
	return math::Normalize(direction);
}

}
