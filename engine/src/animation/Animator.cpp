/*
 * Plays a controller's states on a game object. Each late update moves the playback time on, sends
 * the clip events it passed, looks for a transition and writes the pose to the transforms.
 * Assigning a controller turns its transitions into routes that hold parameter indexes, so the
 * checks made in each step search no names. Parameter values sit in a list parallel to the
 * controller's parameters. A generation counter rises whenever playback is restarted, replaced or
 * disabled, which tells a running step that an event handler has changed the playback under it.
 */
#include "engine/animation/Animator.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Something lasting for the name getters to refer to when there is no state, as they return
// references.
const std::string NoState;

const char* TypeName(AnimatorParameterType type)
{
	switch (type) {
	case AnimatorParameterType::Bool: return "bool";
	case AnimatorParameterType::Trigger: return "trigger";
	case AnimatorParameterType::Float: return "float";
	}
	return "parameter";
}

// Names a parameter in log messages: id 42 with an empty name gives #42, otherwise the name is
// quoted.
std::string Describe(int id, std::string_view name)
{
	return name.empty() ? "#" + std::to_string(id) : "\"" + std::string(name) + "\"";
}

// Curves match when both path and property are equal. A null clip counts as having no curves, so
// ApplyPose can pass the clip of a state that has none.
const TransformCurve* FindCurve(const AnimationClip* clip, const TransformCurve& like)
{
	if (clip == nullptr)
		return nullptr;
	for (const TransformCurve& curve : clip->curves())
		if (curve.path == like.path && curve.property == like.property)
			return &curve;
	return nullptr;
}

void ApplyBlend(Transform& root, const TransformCurve& curve, const Vector3& from, const Vector3& to, float weight)
{
	// An empty path means the animator's own node. A path that leads nowhere is skipped, and the
	// other curves still apply.
	Transform* node = curve.path.empty() ? &root : root.TryFind(curve.path);
	if (node == nullptr)
		return;
	// Rotations are interpolated as quaternions: mixing the angles themselves would give 180
	// degrees halfway between 350 and 10, facing away from both.
	if (curve.property == CurveProperty::LocalEulerAngles)
		node->SetLocalRotation(math::Slerp(math::Euler(from), math::Euler(to), weight));
	else
		ApplyCurveValue(*node, curve.property, from + (to - from) * weight);
}

}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { AssignController(std::move(controller)); }

// Before the component is awake the transforms are left alone; OnEnable then applies the first
// pose through Restart.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller)
{
	AssignController(std::move(controller));
	if (_awake)
		Restart();
}

// Drops what was derived from the old controller before building anew, because routes and playback
// hold raw pointers into it.
void Animator::AssignController(std::shared_ptr<const AnimatorController> controller)
{
	_controller = std::move(controller);
	_values.clear();
	_targets.Forget();
	_anyStateRoutes.clear();
	_stateRoutes.clear();
	_current = {};
	_inTransition = false;
	++_generation;
	if (_controller == nullptr)
		return;
	// Problems are logged and playback goes on as far as it can: ResolveRoutes leaves out routes
	// without a target, and a missing default state leaves the current state null, which makes
	// Advance return at once.
	for (const std::string& problem : _controller->Validate())
		Log::Error("Animator controller: " + problem);
	// One value for each parameter in the same order, so an index into parameters() is also an
	// index into _values.
	for (const AnimatorParameter& parameter : _controller->parameters())
		_values.push_back(parameter.defaultValue);
	ResolveRoutes();
	_current = {_controller->TryGetState(_controller->defaultState()), 0.0, true};
}

// Returns to the default state at time 0. Bools and floats keep their values; triggers do not.
void Animator::Restart()
{
	++_generation;
	_inTransition = false;
	_next = {};
	if (_controller == nullptr)
		return;
	// A trigger still set from before the restart would otherwise start a transition in the first
	// step.
	for (std::size_t i = 0; i < _values.size(); ++i)
		if (_controller->parameters()[i].type == AnimatorParameterType::Trigger)
			_values[i] = 0.0F;
	_current = {_controller->TryGetState(_controller->defaultState()), 0.0, true};
	ApplyPose();
}

void Animator::OnEnable() { Restart(); }

// Events that are running stop at once: a handler that disables the animator ends the pass.
void Animator::OnDisable() { ++_generation; }

void Animator::LateUpdate() { Advance(runtime().time().deltaTime()); }

// Looks the name up first so that the warning can show it in readable form. Without a controller
// the call goes on to the id overload, which gives that warning.
void Animator::Play(std::string_view state, int layer, float normalisedTime)
{
	if (_controller != nullptr && _controller->TryGetState(state) == nullptr) {
		Log::Warning("Animator on \"" + gameObject().name() + "\" has no state \"" + std::string(state) + "\"");
		return;
	}
	Play(AnimatorHash(state), layer, normalisedTime);
}

// Switches to the state at once, without blending, and abandons a transition in progress. Layers 0
// and -1 are accepted and treated alike.
void Animator::Play(int stateId, int layer, float normalisedTime)
{
	if (_controller == nullptr) {
		Log::Warning("Animator on \"" + gameObject().name() + "\" has no controller to play");
		return;
	}
	if (layer != 0 && layer != -1) {
		Log::Warning("Animator on \"" + gameObject().name() + "\" has no layer " + std::to_string(layer));
		return;
	}
	const AnimatorState* state = _controller->TryGetState(stateId);
	if (state == nullptr) {
		Log::Warning("Animator on \"" + gameObject().name() + "\" has no state #" + std::to_string(stateId));
		return;
	}
	// If an event handler made this call, the new generation ends the step that sent the event, so
	// it can't move or pose the new state.
	++_generation;
	_inTransition = false;
	_next = {};
	const double length = state->clip ? state->clip->length() : 0.0;
	// Converts the normalised start to seconds: 0.5 in a 2 second clip starts at 1.0. Negative
	// values count as 0, and a state without a clip starts at 0.
	_current = {state, std::max(0.0F, normalisedTime) * length, true};
	if (_awake)
		ApplyPose();
}

const std::string& Animator::currentStateName() const { return _current.state ? _current.state->name : NoState; }

const std::string& Animator::nextStateName() const { return _inTransition && _next.state ? _next.state->name : NoState; }

float Animator::normalizedTime() const { return static_cast<float>(Normalised(_current)); }

// The result counts passes and is not wrapped: 5 seconds into a looping 2 second clip is 2.5.
double Animator::Normalised(const Playback& playback)
{
	if (playback.state == nullptr)
		return 0.0;
	const AnimationClip* clip = playback.state->clip.get();
	// With no length to divide by, the state counts as unplayed until its first step and as
	// finished after it, so an exit time of up to 1 is reached in that step.
	if (clip == nullptr || clip->length() <= 0.0F)
		return playback.fresh ? 0.0 : 1.0;
	return playback.time / clip->length();
}

void Animator::Advance(float seconds)
{
	if (_controller == nullptr || _current.state == nullptr)
		return;
	// Handlers may swap the controller; keep the clips alive until this step is over.
	const auto controller = _controller;
	// Compared again after each event; a difference means that a handler restarted, replaced or
	// disabled the playback.
	const std::uint64_t generation = _generation;
	const double step = static_cast<double>(seconds) * _speed;
	// Position and freshness must be read before AdvancePlayback changes them, because
	// TryTransition needs both ends of the step.
	const double before = Normalised(_current);
	const bool fresh = _current.fresh;
	// After false the rest of the step is dropped, pose included, since the playback it was
	// working on may be gone.
	if (!AdvancePlayback(_current, step, generation))
		return;
	if (_inTransition) {
		if (!AdvancePlayback(_next, step, generation))
			return;
		// The blend runs on the animator's speed but not on the speed of either state. With a
		// duration of 0.25 and steps of 0.1 it ends in the third step, at 0.3.
		_transitionElapsed += step;
		if (_transitionElapsed >= _transitionDuration) {
			// The target keeps the time it gained while blending, so it carries on without a jump.
			_current = _next;
			_inTransition = false;
		}
	} else {
		// Reached outside a transition alone, so a running blend is not interrupted by another
		// transition. One started here has made no progress yet: curves that both clips share
		// still show the old state in this step's pose.
		TryTransition(before, Normalised(_current), fresh);
	}
	ApplyPose();
}

// Moves one playback on and sends the events it passed. Returns false when a handler changed the
// playback or left the animator inactive; the caller must then stop.
bool Animator::AdvancePlayback(Playback& playback, double seconds, std::uint64_t generation)
{
	const double from = playback.time;
	// Time and freshness are stored before any handler runs, so a handler that reads
	// normalizedTime() gets the new position, and one that calls Play isn't overwritten
	// afterwards.
	playback.time += seconds * playback.state->speed;
	const bool includeFrom = playback.fresh;
	playback.fresh = false;
	const AnimationClip* clip = playback.state->clip.get();
	if (clip == nullptr)
		return true;
	for (const AnimationEvent* event : clip->EventsBetween(from, playback.time, includeFrom)) {
		DispatchAnimationEvent(gameObject(), event->method);
		if (generation != _generation || !isActiveAndEnabled())
			return false;
	}
	return true;
}

void Animator::TryTransition(double before, double after, bool fresh)
{
	const bool loops = _current.state->clip && _current.state->clip->loop();
	// Reads both ends of the step in passes of the clip, as Normalised gives them.
	const auto exitReached = [&](const AnimatorTransition& transition) {
		if (!transition.hasExitTime)
			return true;
		const double exit = transition.exitTime;
		// Here the exit time is measured from the start of the state: once reached, it stays
		// reached, and the transition can wait for its conditions.
		if (!loops || exit >= 1.0)
			return after >= exit;
		// In a loop, an exit time below 1 counts in the step that crosses it. With 0.75, a step
		// from 1.7 to 1.8 compares floor(1.05) with floor(0.95) and passes; from 1.8 to 1.9 both
		// floors are 1 and it waits for the next pass. A fresh start is moved back a little so
		// that an exit time of 0 counts as crossed.
		const double from = fresh ? before - 1e-9 : before;
		return std::floor(after - exit) > std::floor(from - exit);
	};
	// Transitions from any state come first, then the current state's, each in the order authored.
	for (const Route& route : _anyStateRoutes) {
		// Without this, a bool that stays true would start its own target over and over.
		if (route.target == _current.state && !route.transition->canTransitionToSelf)
			continue;
		if (ConditionsHold(route) && exitReached(*route.transition)) {
			StartTransition(*route.transition, *route.target);
			return;
		}
	}
	const AnimatorState& current = *_current.state;
	for (const Route& route : _stateRoutes) {
		// The id is a quick filter; comparing the names too keeps two names with the same hash
		// from sharing transitions.
		if (route.fromId != current.id || route.transition->from != current.name)
			continue;
		if (ConditionsHold(route) && exitReached(*route.transition)) {
			StartTransition(*route.transition, *route.target);
			return;
		}
	}
}

// Routes point into the controller's own transitions and states, so they are valid for that
// controller alone. AssignController empties both lists before calling this.
void Animator::ResolveRoutes()
{
	const auto& parameters = _controller->parameters();
	for (const AnimatorTransition& transition : _controller->transitions()) {
		// Neither a condition nor an exit time: it can never be taken.
		if (transition.conditions.empty() && !transition.hasExitTime)
			continue;
		Route route;
		route.transition = &transition;
		route.target = _controller->TryGetState(transition.to);
		if (route.target == nullptr)
			continue;
		route.fromId = AnimatorHash(transition.from);
		for (const AnimatorCondition& condition : transition.conditions) {
			const auto it = std::find_if(
				parameters.begin(), parameters.end(), [&](const AnimatorParameter& p) { return p.id == condition.parameterId; });
			// Indexes line up with the transition's conditions. A missing parameter becomes -1,
			// which makes ConditionsHold refuse the route.
			route.parameters.push_back(it == parameters.end() ? -1 : static_cast<int>(it - parameters.begin()));
		}
		(transition.from.empty() ? _anyStateRoutes : _stateRoutes).push_back(std::move(route));
	}
}

// The conditions must all hold. A route without conditions passes, leaving its exit time to
// decide.
bool Animator::ConditionsHold(const Route& route) const
{
	const auto& conditions = route.transition->conditions;
	for (std::size_t i = 0; i < conditions.size(); ++i) {
		const AnimatorCondition& condition = conditions[i];
		if (route.parameters[i] < 0)
			return false;
		const float value = _values[static_cast<std::size_t>(route.parameters[i])];
		switch (condition.mode) {
		case ConditionMode::If:
			if (value == 0.0F)
				return false;
			break;
		case ConditionMode::IfNot:
			if (value != 0.0F)
				return false;
			break;
		// Both comparisons are strict: a value of 0.5 is neither greater nor less than a threshold
		// of 0.5. A value that is not a number fails them both.
		case ConditionMode::Greater:
			if (!(value > condition.threshold))
				return false;
			break;
		case ConditionMode::Less:
			if (!(value < condition.threshold))
				return false;
			break;
		}
	}
	return true;
}

void Animator::StartTransition(const AnimatorTransition& transition, const AnimatorState& target)
{
	// Triggers are used up when a transition is taken, not when it is tested, so one that is set
	// early waits until its other conditions and the exit time allow the transition.
	for (const AnimatorCondition& condition : transition.conditions) {
		const auto& parameters = _controller->parameters();
		for (std::size_t i = 0; i < parameters.size(); ++i)
			if (parameters[i].id == condition.parameterId && parameters[i].type == AnimatorParameterType::Trigger)
				_values[i] = 0.0F;
	}
	_next = {&target, 0.0, true};
	// A transition without duration is a cut: the target becomes current at once, Advance then
	// draws it at time 0, and its events follow from the next step.
	if (transition.duration <= 0.0F) {
		_current = _next;
		_next = {};
		return;
	}
	_inTransition = true;
	_transitionElapsed = 0.0;
	_transitionDuration = transition.duration;
}

// Outside a transition the clip writes through the cached targets; during one, the curves are
// blended one by one. The division by the duration is sound because StartTransition enters a
// transition with durations above zero alone. At 0.1 of 0.25 seconds the weight is 0.4.
void Animator::ApplyPose()
{
	if (_current.state == nullptr)
		return;
	Transform& root = transform();
	const AnimationClip* current = _current.state->clip.get();
	const AnimationClip* next = _inTransition && _next.state ? _next.state->clip.get() : nullptr;
	if (!_inTransition) {
		if (current != nullptr)
			current->ApplyPose(_targets.Find(*current, root), current->ClipTime(_current.time));
		return;
	}
	// Blend what both states animate; a node only one of them animates follows that one.
	const float weight = static_cast<float>(std::clamp(_transitionElapsed / _transitionDuration, 0.0, 1.0));
	if (current != nullptr) {
		const float time = current->ClipTime(_current.time);
		for (const TransformCurve& curve : current->curves()) {
			const Vector3 from = curve.Sample(time);
			const TransformCurve* other = FindCurve(next, curve);
			// Without a partner curve both ends are the current sample, so the node stays fully
			// with the current state.
			const Vector3 to = other != nullptr ? other->Sample(next->ClipTime(_next.time)) : from;
			ApplyBlend(root, curve, from, to, other != nullptr ? weight : 0.0F);
		}
	}
	if (next != nullptr) {
		const float time = next->ClipTime(_next.time);
		for (const TransformCurve& curve : next->curves())
			if (FindCurve(current, curve) == nullptr)
				ApplyBlend(root, curve, curve.Sample(time), curve.Sample(time), 1.0F);
	}
}

// Gives the index shared by parameters() and _values, or -1 after a warning. The first parameter
// with the id decides: if its type is wrong, the search ends there.
int Animator::IndexOf(int id, std::string_view name, AnimatorParameterType type) const
{
	if (_controller == nullptr) {
		Log::Warning("Animator parameter " + Describe(id, name) + ": the animator has no controller");
		return -1;
	}
	const auto& parameters = _controller->parameters();
	for (std::size_t i = 0; i < parameters.size(); ++i) {
		if (parameters[i].id != id)
			continue;
		if (parameters[i].type != type) {
			Log::Warning("Animator parameter " + Describe(id, name) + " is not a " + TypeName(type));
			return -1;
		}
		return static_cast<int>(i);
	}
	Log::Warning("Animator parameter " + Describe(id, name) + " does not exist");
	return -1;
}

void Animator::SetParameter(int id, std::string_view name, AnimatorParameterType type, float value)
{
	if (const int index = IndexOf(id, name, type); index >= 0)
		_values[static_cast<std::size_t>(index)] = value;
}

// A parameter that is missing or of another type reads as 0, after the warning from IndexOf.
float Animator::GetParameter(int id, std::string_view name, AnimatorParameterType type) const
{
	const int index = IndexOf(id, name, type);
	return index >= 0 ? _values[static_cast<std::size_t>(index)] : 0.0F;
}

}
