/*
 * Builds tweens over transforms, UI elements and caller-supplied values, and advances them frame
 * by frame. The factory methods wrap a getter and a setter in a ValueTween and pass it to Add(),
 * which records the manager, target and default ease and appends it to _tweens. Update() walks
 * that list, UpdateOne() moves a tween on by the frame time, and dead or nested entries are erased
 * after the walk. Callbacks may add or kill tweens midway, so kills queued through DeferKill()
 * wait until the tree they belong to is no longer busy.
 */
#include "engine/TweenManager.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

#include <algorithm>

namespace engine {

namespace {

// A transform is paired with a Ref to its game object, whereas a component below is paired with a
// Ref to itself.
TweenTarget TargetOf(Transform& transform) { return {&transform, Ref<Object>(&transform.gameObject()), true}; }
TweenTarget TargetOf(Component& component) { return {&component, Ref<Object>(&component), true}; }

template <class T>
std::shared_ptr<Tween> MakeValue(std::function<T()> getter, std::function<void(const T&)> setter, const T& to,
	float seconds)
{
	return std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), to, seconds);
}

// Selects the getter and setter pair used by Read() and Write(), so one set of closures serves
// three properties.
enum class VectorProperty { Position, LocalPosition, LocalScale };

Vector3 Read(const Transform& transform, VectorProperty property)
{
	switch (property) {
	case VectorProperty::Position: return transform.position();
	case VectorProperty::LocalPosition: return transform.localPosition();
	case VectorProperty::LocalScale: return transform.localScale();
	}
	return {};
}

void Write(Transform& transform, VectorProperty property, const Vector3& value)
{
	switch (property) {
	case VectorProperty::Position: transform.SetPosition(value); break;
	case VectorProperty::LocalPosition: transform.SetLocalPosition(value); break;
	case VectorProperty::LocalScale: transform.SetLocalScale(value); break;
	}
}

std::shared_ptr<Tween> MakeVector(Transform& transform, VectorProperty property, const Vector3& to, float seconds)
{
	// The closures copy a raw pointer, which does not keep the transform alive. UpdateOne()
	// therefore tests IsTargetGone() before it calls Goto().
	Transform* node = &transform;
	return MakeValue<Vector3>([node, property] { return Read(*node, property); },
		[node, property](const Vector3& value) { Write(*node, property, value); }, to, seconds);
}

/// One axis, leaving the other two as they are at each step, so that tweens of different axes of the
/// same transform can run together.
std::shared_ptr<Tween> MakeAxis(Transform& transform, VectorProperty property, int axis, float to, float seconds)
{
	Transform* node = &transform;
	return MakeValue<float>([node, property, axis] { return Read(*node, property)[axis]; },
		[node, property, axis](const float& value) {
			// The whole vector is read again at each step. If another tween has moved y to 7
			// meanwhile, writing x = 5 gives (5, 7, z) and not a stale y.
			Vector3 vector = Read(*node, property);
			vector[axis] = value;
			Write(*node, property, vector);
		},
		to, seconds);
}

// The angles become a single quaternion here, so full turns are lost: 360 degrees about an axis is
// the same orientation as 0.
std::shared_ptr<Tween> MakeRotation(Transform& transform, bool local, const Vector3& toEulerDegrees, float seconds)
{
	Transform* node = &transform;
	return MakeValue<Quaternion>([node, local] { return local ? node->localRotation() : node->rotation(); },
		[node, local](const Quaternion& value) {
			if (local)
				node->SetLocalRotation(value);
			else
				node->SetRotation(value);
		},
		math::Euler(toEulerDegrees), seconds);
}

}

TweenManager::TweenManager(Runtime& runtime) : _runtime(runtime) {}

TweenManager::~TweenManager() = default;

void TweenManager::Update(float seconds)
{
	// Tweens made during this pass (in callbacks) start moving in the next frame.
	const std::size_t count = _tweens.size();
	for (std::size_t i = 0; i < count; ++i) {
		// The copied pointer keeps the tween alive and stays valid if a callback appends to
		// _tweens and makes the vector reallocate.
		const std::shared_ptr<Tween> tween = _tweens[i];
		UpdateOne(tween, seconds);
	}
	// Erasing waits until the walk is over, so indexes stay valid while callbacks kill tweens.
	// Nested tweens leave the list too, as this manager no longer advances them itself.
	std::erase_if(_tweens, [](const std::shared_ptr<Tween>& tween) { return tween->killed || tween->nested; });
}

void TweenManager::UpdateOne(const std::shared_ptr<Tween>& tween, float seconds)
{
	if (tween->killed || tween->nested || tween->paused)
		return;
	if (tween->IsTargetGone()) {
		// The argument tells MarkKilled() whether the target is gone, as it also does after
		// completion below.
		tween->MarkKilled(true);
		return;
	}
	// While this flag is set, RunDeferredKills() puts kills for this tween, or for tweens rooted
	// in it, back in the queue.
	tween->busy = true;
	tween->elapsed += seconds;
	// Goto() receives the total time and not the step: frames of 0.3 and 0.25 seconds lead to 0.3
	// and then 0.55.
	tween->Goto(tween->elapsed);
	tween->busy = false;
	// A callback inside Goto() may have killed the tween or removed its target, so both are
	// checked afresh here.
	if (tween->completed && !tween->killed)
		tween->MarkKilled(tween->IsTargetGone());
	// Must follow the clearing of busy, or kills queued for this tween during Goto() would be put
	// back again.
	RunDeferredKills();
}


// Shared entry point for new tweens. The ease set here is a default that callers can replace
// through the returned handle.
TweenHandle TweenManager::Add(const std::shared_ptr<Tween>& tween, const TweenTarget& target)
{
	tween->manager = this;
	tween->target = target;
	// Sequences keep their own ease, so the default shapes the tweens inside them and not the
	// sequence's timeline as well. The name is qualified because the member function Sequence()
	// hides the type in this scope.
	if (dynamic_cast<const engine::Sequence*>(tween.get()) == nullptr)
		tween->ease = _defaultEase;
	_tweens.push_back(tween);
	return TweenHandle(tween);
}

TweenHandle TweenManager::Move(Transform& transform, const Vector3& to, float seconds)
{
	return Add(MakeVector(transform, VectorProperty::Position, to, seconds), TargetOf(transform));
}

// Axis indexes are 0 for x, 1 for y and 2 for z; this one works on the world position, unlike
// MoveLocalX().
TweenHandle TweenManager::MoveX(Transform& transform, float to, float seconds)
{
	return Add(MakeAxis(transform, VectorProperty::Position, 0, to, seconds), TargetOf(transform));
}

TweenHandle TweenManager::MoveY(Transform& transform, float to, float seconds)
{
	return Add(MakeAxis(transform, VectorProperty::Position, 1, to, seconds), TargetOf(transform));
}

TweenHandle TweenManager::MoveZ(Transform& transform, float to, float seconds)
{
	return Add(MakeAxis(transform, VectorProperty::Position, 2, to, seconds), TargetOf(transform));
}

TweenHandle TweenManager::MoveLocal(Transform& transform, const Vector3& to, float seconds)
{
	return Add(MakeVector(transform, VectorProperty::LocalPosition, to, seconds), TargetOf(transform));
}

TweenHandle TweenManager::MoveLocalX(Transform& transform, float to, float seconds)
{
	return Add(MakeAxis(transform, VectorProperty::LocalPosition, 0, to, seconds), TargetOf(transform));
}

TweenHandle TweenManager::MoveLocalY(Transform& transform, float to, float seconds)
{
	return Add(MakeAxis(transform, VectorProperty::LocalPosition, 1, to, seconds), TargetOf(transform));
}

TweenHandle TweenManager::MoveLocalZ(Transform& transform, float to, float seconds)
{
	return Add(MakeAxis(transform, VectorProperty::LocalPosition, 2, to, seconds), TargetOf(transform));
}

TweenHandle TweenManager::Rotate(Transform& transform, const Vector3& toEulerDegrees, float seconds)
{
	return Add(MakeRotation(transform, false, toEulerDegrees, seconds), TargetOf(transform));
}

TweenHandle TweenManager::RotateLocal(Transform& transform, const Vector3& toEulerDegrees, float seconds)
{
	return Add(MakeRotation(transform, true, toEulerDegrees, seconds), TargetOf(transform));
}

// Uniform form: 2 becomes (2, 2, 2) and goes through the vector overload as one tween.
TweenHandle TweenManager::Scale(Transform& transform, float to, float seconds)
{
	return Scale(transform, Vector3{to, to, to}, seconds);
}

TweenHandle TweenManager::Scale(Transform& transform, const Vector3& to, float seconds)
{
	return Add(MakeVector(transform, VectorProperty::LocalScale, to, seconds), TargetOf(transform));
}

TweenHandle TweenManager::ScaleX(Transform& transform, float to, float seconds)
{
	return Add(MakeAxis(transform, VectorProperty::LocalScale, 0, to, seconds), TargetOf(transform));
}

TweenHandle TweenManager::ScaleY(Transform& transform, float to, float seconds)
{
	return Add(MakeAxis(transform, VectorProperty::LocalScale, 1, to, seconds), TargetOf(transform));
}

TweenHandle TweenManager::ScaleZ(Transform& transform, float to, float seconds)
{
	return Add(MakeAxis(transform, VectorProperty::LocalScale, 2, to, seconds), TargetOf(transform));
}

TweenHandle TweenManager::Float(std::function<float()> getter, std::function<void(float)> setter, float to, float seconds)
{
	// The lambda adapts a setter taking a float by value to the const reference form that
	// MakeValue() expects. No target is attached, so the caller must keep whatever the two
	// functions use alive while the tween runs.
	return Add(MakeValue<float>(std::move(getter), [set = std::move(setter)](const float& value) { set(value); }, to,
				   seconds),
		{});
}

TweenHandle TweenManager::Vector(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
	const Vector3& to, float seconds)
{
	return Add(MakeValue<Vector3>(std::move(getter), std::move(setter), to, seconds), {});
}

TweenHandle TweenManager::Tint(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& to,
	float seconds)
{
	return Add(MakeValue<Color>(std::move(getter), std::move(setter), to, seconds), {});
}

// SetAlpha() clamps, so an ease that overshoots to 1.1 is stored as 1.
TweenHandle TweenManager::Fade(CanvasGroup& group, float to, float seconds)
{
	CanvasGroup* target = &group;
	return Add(MakeValue<float>([target] { return target->alpha(); },
				   [target](const float& value) { target->SetAlpha(value); }, to, seconds),
		TargetOf(group));
}

TweenHandle TweenManager::Fade(Graphic& graphic, float to, float seconds)
{
	Graphic* target = &graphic;
	return Add(MakeValue<float>([target] { return target->color().a; },
				   [target](const float& value) {
					   // Reads the current colour at each step and replaces just its alpha, so
					   // red, green and blue changes made elsewhere survive.
					   Color color = target->color();
					   color.a = value;
					   target->SetColor(color);
				   },
				   to, seconds),
		TargetOf(graphic));
}

// Writes all four channels, alpha included. If a Fade() runs on the same graphic, the one later in
// _tweens decides the alpha.
TweenHandle TweenManager::Tint(Graphic& graphic, const Color& to, float seconds)
{
	Graphic* target = &graphic;
	return Add(MakeValue<Color>([target] { return target->color(); },
				   [target](const Color& value) { target->SetColor(value); }, to, seconds),
		TargetOf(graphic));
}

TweenHandle TweenManager::Fill(Image& image, float to, float seconds)
{
	Image* target = &image;
	return Add(MakeValue<float>([target] { return target->fillAmount(); },
				   [target](const float& value) { target->SetFillAmount(value); }, to, seconds),
		TargetOf(image));
}

// Goes through SetValue(), so listeners hear of steps that change the stored value; with whole
// numbers on, steps that round to the same number raise nothing.
TweenHandle TweenManager::Value(Slider& slider, float to, float seconds)
{
	Slider* target = &slider;
	return Add(MakeValue<float>([target] { return target->value(); },
				   [target](const float& value) { target->SetValue(value); }, to, seconds),
		TargetOf(slider));
}

SequenceHandle TweenManager::Sequence()
{
	auto sequence = std::make_shared<engine::Sequence>();
	Add(sequence, {});
	return SequenceHandle(sequence);
}

// Built as a sequence of an interval followed by the callback, so the delay runs on Update() time
// and can be cancelled through the handle.
TweenHandle TweenManager::DelayedCall(float seconds, std::function<void()> callback)
{
	SequenceHandle sequence = Sequence();
	sequence.AppendInterval(seconds).AppendCallback(std::move(callback));
	return sequence;
}

int TweenManager::KillTarget(const void* target, bool complete)
{
	// Matches are collected first because Kill() may run callbacks that change _tweens, which
	// would break a loop over it.
	std::vector<std::shared_ptr<Tween>> matching;
	for (const auto& tween : _tweens)
		if (!tween->killed && !tween->nested && tween->target.Matches(target))
			matching.push_back(tween);
	for (const auto& tween : matching)
		tween->Kill(complete);
	return static_cast<int>(matching.size());
}

int TweenManager::KillAll(bool complete)
{
	// Works on a copy, so tweens added by callbacks during the kills are left running.
	const auto all = _tweens;
	int killed = 0;
	for (const auto& tween : all) {
		// Tested inside the loop because an earlier Kill() may have ended this tween as well; it
		// is then not counted.
		if (tween->killed || tween->nested)
			continue;
		tween->Kill(complete);
		++killed;
	}
	return killed;
}

bool TweenManager::IsTweeningTarget(const void* target) const
{
	return std::any_of(_tweens.begin(), _tweens.end(), [target](const std::shared_ptr<Tween>& tween) {
		// A tween whose target has gone stays listed until a later Update() clears it, so it is
		// ruled out here.
		return !tween->killed && !tween->nested && !tween->IsTargetGone() && tween->target.Matches(target);
	});
}

// Paused tweens count as active; killed, nested and targetless leftovers do not.
int TweenManager::ActiveCount() const
{
	return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(), [](const std::shared_ptr<Tween>& tween) {
		return !tween->killed && !tween->nested && !tween->IsTargetGone();
	}));
}

void TweenManager::DeferKill(const std::shared_ptr<Tween>& tween, bool complete)
{
	_deferred.push_back({tween, complete});
}

// Repeats passes until the queue is empty or a pass kills nothing. With one busy and one idle
// entry, the first pass kills the idle one and requeues the other; the second makes no progress
// and stops.
void TweenManager::RunDeferredKills()
{
	// A kill whose tween is still updating stays queued; the update that owns it runs this again.
	bool progressed = true;
	while (progressed && !_deferred.empty()) {
		progressed = false;
		// The queue is taken over before the loop, since Kill() may lead to new entries in
		// _deferred while this batch is being walked.
		auto pending = std::move(_deferred);
		_deferred.clear();
		for (const DeferredKill& entry : pending) {
			const auto tween = entry.tween.lock();
			// The queue does not own its tweens, so one may have vanished; a second request for a
			// tween already killed is dropped here.
			if (tween == nullptr || tween->killed)
				continue;
			if (tween->Root()->busy) {
				_deferred.push_back(entry);
				continue;
			}
			tween->Kill(entry.complete);
			progressed = true;
		}
	}
}

}
