#pragma once
#include "engine/Math.h"
#include "engine/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

/// Which local value of a node a curve drives. Rotations are keyed as Euler angles in degrees, so a
/// key can turn more than half a circle.
enum class CurveProperty { LocalPosition, LocalEulerAngles, LocalScale };

struct Keyframe {
	float time = 0.0F;
	Vector3 value{0, 0, 0};
};

/// One property of one node below the animated object, linear between keys and held before the first
/// and after the last. `path` is "/"-separated from the animated object; empty means that object.
struct TransformCurve {
	std::string path;
	CurveProperty property = CurveProperty::LocalPosition;
	std::vector<Keyframe> keys;

	[[nodiscard]] Vector3 Sample(float time) const;
};

/// At `time` seconds into the clip, the named method of the components on the animated object runs
/// (see Component::ReceiveAnimationEvent).
struct AnimationEvent {
	float time = 0.0F;
	std::string method;
};

/// A clip authored in code: a length in seconds, whether it loops, curves and events.
/// Shared (immutable once built) by every animator and player that uses it.
class AnimationClip final {
public:
	explicit AnimationClip(std::string name, float length, bool loop = false);

	/// Adds a curve; keys are sorted by time.
	AnimationClip& AddCurve(std::string path, CurveProperty property, std::vector<Keyframe> keys);
	/// Adds an event; times outside 0..length are clamped into it.
	AnimationClip& AddEvent(float time, std::string method);

	[[nodiscard]] const std::string& name() const { return _name; }
	[[nodiscard]] float length() const { return _length; }
	[[nodiscard]] bool loop() const { return _loop; }
	[[nodiscard]] const std::vector<TransformCurve>& curves() const { return _curves; }
	[[nodiscard]] const std::vector<AnimationEvent>& events() const { return _events; }

	/// The events met when the clip's play time (seconds since it began, growing past the length for a
	/// looping clip) moves from `from` to `to`: every pass of a loop meets them again. The start time is
	/// included only when `includeFrom`, which a fresh start sets so that events at 0 are met once.
	[[nodiscard]] std::vector<const AnimationEvent*> EventsBetween(double from, double to, bool includeFrom) const;
	/// The time within the clip for a play time: wrapped for a loop, held at the end otherwise.
	[[nodiscard]] float ClipTime(double playTime) const;
	/// Writes every curve at clip time `time` onto the nodes below `root`; missing nodes are skipped.
	void ApplyPose(Transform& root, float time) const;
	/// The same onto nodes already found, one per curve (null skips the curve).
	void ApplyPose(const std::vector<Transform*>& nodes, float time) const;

private:
	std::string _name;
	float _length;
	bool _loop;
	std::vector<TransformCurve> _curves;
	std::vector<AnimationEvent> _events;
};

/// The nodes a clip's curves drive below a root, found by path once and kept until the hierarchy changes
/// or one of them is destroyed, so that a clip playing every frame searches no children by name.
class CurveTargets final {
public:
	/// One node per curve of `clip` below `root`, null where its path finds none.
	[[nodiscard]] const std::vector<Transform*>& Find(const AnimationClip& clip, Transform& root);
	/// Forgets the nodes: call it when the clips change, since a new clip may take a freed one's address.
	void Forget() { *this = CurveTargets{}; }

private:
	[[nodiscard]] bool Valid(const AnimationClip& clip, const Transform& root) const;

	const AnimationClip* _clip = nullptr;
	const Transform* _root = nullptr;
	std::uint64_t _epoch = 0;
	std::vector<Transform*> _nodes;
	std::vector<Ref<GameObject>> _alive;
};

/// Writes one sampled curve value onto a node.
void ApplyCurveValue(Transform& node, CurveProperty property, const Vector3& value);
/// Calls ReceiveAnimationEvent(method) on each component of the object; false (and a warning) when
/// none of them has such a method.
bool DispatchAnimationEvent(class GameObject& object, std::string_view method);

}
