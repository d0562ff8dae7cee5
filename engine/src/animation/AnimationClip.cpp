/*
 * Samples keyframe curves onto a transform tree and finds the events that a stretch of play time
 * crosses. Keys and events are sorted as they are added, which the binary search in Sample relies
 * on. ClipTime wraps or clamps play time into the clip, while EventsBetween takes it unwrapped so
 * that it can count passes. CurveTargets looks up curve paths and keeps the nodes in curve order,
 * as the list form of ApplyPose expects.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A frame far longer than a short looping clip meets only its last passes' events.
constexpr long long MaxPassesPerStep = 64;

bool Reached(double eventTime, double from, double to, bool includeFrom)
{
	// The start is left out and the end is let in, so steps 0 to 1 and 1 to 2 meet an event at 1
	// once. includeFrom lets in an event exactly at the start.
	return (eventTime > from || (includeFrom && eventTime >= from)) && eventTime <= to;
}
}

Vector3 TransformCurve::Sample(float time) const
{
	if (keys.empty())
		return {0, 0, 0};
	// Finds the first key later than time; outside the keys the nearest end value holds. Keys at 1
	// and 3 with values 10 and 20 give 12.5 at time 1.5.
	const auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
	if (next == keys.begin())
		return keys.front().value;
	if (next == keys.end())
		return keys.back().value;
	const Keyframe& before = *std::prev(next);
	const float span = next->time - before.time;
	const float t = span > 0.0F ? (time - before.time) / span : 1.0F;
	return before.value + (next->value - before.value) * t;
}

AnimationClip::AnimationClip(std::string name, float length, bool loop)
	: _name(std::move(name)), _length(std::max(0.0F, length)), _loop(loop)
{
}

AnimationClip& AnimationClip::AddCurve(std::string path, CurveProperty property, std::vector<Keyframe> keys)
{
	std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
	_curves.push_back({std::move(path), property, std::move(keys)});
	return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string method)
{
	const AnimationEvent event{std::clamp(time, 0.0F, _length), std::move(method)};
	// Inserting after equal times keeps such events in the order they were added.
	const auto at = std::upper_bound(
		_events.begin(), _events.end(), event.time, [](float t, const AnimationEvent& other) { return t < other.time; });
	_events.insert(at, event);
	return *this;
}

// The pointers lead into _events, so a later AddEvent can leave them dangling.
std::vector<const AnimationEvent*> AnimationClip::EventsBetween(double from, double to, bool includeFrom) const
{
	std::vector<const AnimationEvent*> met;
	if (_events.empty() || to < from)
		return met;
	if (!_loop || _length <= 0.0F) {
		for (const AnimationEvent& event : _events)
			if (Reached(event.time, from, to, includeFrom))
				met.push_back(&event);
		return met;
	}
	const double length = _length;
	// One pass earlier, because an event at the very end of a pass lands on the start of the next:
	// with length 2, pass 1 puts it at 4, where floor(4 / 2) is already 2.
	long long first = static_cast<long long>(std::floor(from / length)) - 1;
	const long long last = static_cast<long long>(std::floor(to / length));
	// With length 1, a step from 0 to 1000 starts at pass 936.
	first = std::max({first, last - MaxPassesPerStep, -1LL});
	for (long long pass = first; pass <= last; ++pass)
		for (const AnimationEvent& event : _events)
			if (const double at = static_cast<double>(pass) * length + event.time;
				at >= 0.0 && Reached(at, from, to, includeFrom))
				met.push_back(&event);
	return met;
}

float AnimationClip::ClipTime(double playTime) const
{
	if (_length <= 0.0F)
		return 0.0F;
	// With length 2, play time 5 gives 1 and exactly 2 gives 0; a clip that does not loop stays at
	// 2.
	if (_loop)
		return static_cast<float>(std::fmod(std::max(0.0, playTime), static_cast<double>(_length)));
	return static_cast<float>(std::min(std::max(0.0, playTime), static_cast<double>(_length)));
}

void AnimationClip::ApplyPose(Transform& root, float time) const
{
	for (const TransformCurve& curve : _curves) {
		Transform* node = curve.path.empty() ? &root : root.TryFind(curve.path);
		if (node != nullptr)
			ApplyCurveValue(*node, curve.property, curve.Sample(time));
	}
}

void AnimationClip::ApplyPose(const std::vector<Transform*>& nodes, float time) const
{
	for (std::size_t i = 0; i < _curves.size() && i < nodes.size(); ++i)
		if (Transform* node = nodes[i])
			ApplyCurveValue(*node, _curves[i].property, _curves[i].Sample(time));
}

bool CurveTargets::Valid(const AnimationClip& clip, const Transform& root) const
{
	if (_clip != &clip || _root != &root || _epoch != root.gameObject().runtime().hierarchyEpoch())
		return false;
	// _nodes holds raw pointers, so one destroyed target drops the whole cache.
	for (const Ref<GameObject>& node : _alive)
		if (node.Get() == nullptr)
			return false;
	return true;
}

const std::vector<Transform*>& CurveTargets::Find(const AnimationClip& clip, Transform& root)
{
	if (Valid(clip, root))
		return _nodes;
	_clip = &clip;
	_root = &root;
	_epoch = root.gameObject().runtime().hierarchyEpoch();
	_nodes.clear();
	_alive.clear();
	for (const TransformCurve& curve : clip.curves()) {
		Transform* node = curve.path.empty() ? &root : root.TryFind(curve.path);
		// A path that finds nothing still adds a null, so entry i belongs to curve i.
		_nodes.push_back(node);
		if (node != nullptr && node != &root && std::none_of(_alive.begin(), _alive.end(), [&](const Ref<GameObject>& kept) {
				return kept.Address() == &node->gameObject();
			}))
			_alive.emplace_back(node->gameObject());
	}
	return _nodes;
}

void ApplyCurveValue(Transform& node, CurveProperty property, const Vector3& value)
{
	// A pose held still writes nothing, so that what watches the transform sees no move.
	switch (property) {
	case CurveProperty::LocalPosition:
		if (node.localPosition() != value)
			node.SetLocalPosition(value);
		break;
	case CurveProperty::LocalEulerAngles:
		// The setter stores a normalized rotation, so the comparison needs one too, or rounding
		// could make a held pose write again.
		if (const Quaternion rotation = math::Euler(value); node.localRotation() != glm::normalize(rotation))
			node.SetLocalRotation(rotation);
		break;
	case CurveProperty::LocalScale:
		if (node.localScale() != value)
			node.SetLocalScale(value);
		break;
	}
}

bool DispatchAnimationEvent(GameObject& object, std::string_view method)
{
	// Handlers may add or destroy components, so walk a snapshot and skip the ones that died.
	std::vector<Ref<Component>> receivers;
	for (Component* component : object.GetComponents<Component>())
		receivers.emplace_back(component);
	bool handled = false;
	// The call stands left of the ||, so each living receiver gets the event even after another
	// has handled it.
	for (const Ref<Component>& receiver : receivers)
		if (Component* component = receiver.Get())
			handled = component->ReceiveAnimationEvent(method) || handled;
	if (!handled)
		Log::Warning("Animation event \"" + std::string(method) + "\" on \"" + object.name() + "\" has no receiver");
	return handled;
}

}
