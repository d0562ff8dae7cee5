/*
 * Builds and checks what an Animator plays: states with their clips, parameters, and transitions
 * with conditions, put together through chained calls. Names are hashed to ids as they are added,
 * and the animator's routes and parameter lookups work with those ids. Building checks no links
 * between the parts, so a transition may name a state that is added later. Validate reports the
 * broken links once everything is in place.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <cstdint>

namespace engine {

// 32-bit FNV-1a over the bytes of the name; the multiplication wraps by design. Going through
// unsigned char gives the same id whether or not plain char is signed.
int AnimatorHash(std::string_view name)
{
	std::uint32_t hash = 2166136261U;
	for (const char c : name) {
		hash ^= static_cast<unsigned char>(c);
		hash *= 16777619U;
	}
	// Hashes with the top bit set become negative, so a negative id is as valid as a positive one.
	return static_cast<int>(hash);
}

namespace {
// The id serves lookups, while the name is kept for Validate's messages.
AnimatorCondition MakeCondition(std::string_view parameter, ConditionMode mode, float threshold)
{
	return {std::string(parameter), AnimatorHash(parameter), mode, threshold};
}
}

AnimatorTransition& AnimatorTransition::If(std::string_view parameter)
{
	conditions.push_back(MakeCondition(parameter, ConditionMode::If, 0.0F));
	return *this;
}

AnimatorTransition& AnimatorTransition::IfNot(std::string_view parameter)
{
	conditions.push_back(MakeCondition(parameter, ConditionMode::IfNot, 0.0F));
	return *this;
}

AnimatorTransition& AnimatorTransition::Greater(std::string_view parameter, float threshold)
{
	conditions.push_back(MakeCondition(parameter, ConditionMode::Greater, threshold));
	return *this;
}

AnimatorTransition& AnimatorTransition::Less(std::string_view parameter, float threshold)
{
	conditions.push_back(MakeCondition(parameter, ConditionMode::Less, threshold));
	return *this;
}

AnimatorTransition& AnimatorTransition::WithExitTime(float normalisedTime)
{
	hasExitTime = true;
	// There is no upper limit: 2.5 means two and a half passes of the clip. Negative times become
	// 0.
	exitTime = std::max(0.0F, normalisedTime);
	return *this;
}

AnimatorTransition& AnimatorTransition::WithDuration(float seconds)
{
	// A duration of 0 makes the animator cut to the target without blending.
	duration = std::max(0.0F, seconds);
	return *this;
}

// The animator asks for this on transitions from any state; a transition authored from a state to
// itself works without it.
AnimatorTransition& AnimatorTransition::AllowTransitionToSelf()
{
	canTransitionToSelf = true;
	return *this;
}

AnimatorController& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed)
{
	// The first state added becomes the default unless SetDefaultState has already named one. The
	// name is copied here and hashed below before it is moved into the state.
	if (_defaultState.empty())
		_defaultState = name;
	const int id = AnimatorHash(name);
	_states.push_back({std::move(name), id, std::move(clip), speed});
	return *this;
}

// Parameters of each type are stored as floats; a bool is 1 or 0.
AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue)
{
	return AddParameter(std::move(name), AnimatorParameterType::Bool, defaultValue ? 1.0F : 0.0F);
}

AnimatorController& AnimatorController::AddTrigger(std::string name)
{
	return AddParameter(std::move(name), AnimatorParameterType::Trigger, 0.0F);
}

AnimatorController& AnimatorController::AddFloat(std::string name, float defaultValue)
{
	return AddParameter(std::move(name), AnimatorParameterType::Float, defaultValue);
}

AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float defaultValue)
{
	const int id = AnimatorHash(name);
	_parameters.push_back({std::move(name), id, type, defaultValue});
	return *this;
}

// The name is not looked up here, so the state may be added afterwards.
AnimatorController& AnimatorController::SetDefaultState(std::string_view name)
{
	_defaultState = std::string(name);
	return *this;
}

// Returns the stored transition, so conditions chained onto it land in the controller itself.
AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to)
{
	AnimatorTransition transition;
	transition.from = std::move(from);
	transition.to = std::move(to);
	return _transitions.emplace_back(std::move(transition));
}

// An empty source name is the mark for any state, which Validate and the animator both test for.
AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to) { return AddTransition({}, std::move(to)); }

// Collects the problems instead of stopping at the first, so one run shows them together. An empty
// list means that none were found.
std::vector<std::string> AnimatorController::Validate() const
{
	std::vector<std::string> problems;
	if (TryGetState(_defaultState) == nullptr)
		problems.push_back("the default state \"" + _defaultState + "\" does not exist");
	// Each parameter is compared with those before it, so a name declared three times gives three
	// messages. Ids are compared, which also catches different names with the same hash.
	for (std::size_t i = 0; i < _parameters.size(); ++i)
		for (std::size_t j = 0; j < i; ++j)
			if (_parameters[i].id == _parameters[j].id)
				problems.push_back("the parameter \"" + _parameters[i].name + "\" is declared twice");
	for (const AnimatorTransition& transition : _transitions) {
		const std::string name = (transition.from.empty() ? "any state" : transition.from) + " -> " + transition.to;
		if (!transition.from.empty() && TryGetState(transition.from) == nullptr)
			problems.push_back(name + ": no state \"" + transition.from + "\"");
		if (TryGetState(transition.to) == nullptr)
			problems.push_back(name + ": no state \"" + transition.to + "\"");
		if (transition.conditions.empty() && !transition.hasExitTime)
			problems.push_back(name + ": a transition needs a condition or an exit time");
		for (const AnimatorCondition& condition : transition.conditions) {
			const AnimatorParameter* parameter = TryGetParameter(condition.parameterId);
			if (parameter == nullptr) {
				problems.push_back(name + ": no parameter \"" + condition.parameter + "\"");
				// The type check below needs the parameter, so a missing one ends the work on this
				// condition.
				continue;
			}
			// Greater and Less belong to floats, If and IfNot to the other types; a mismatch on
			// either side is reported. IfNot is refused for triggers as well.
			const bool numeric = condition.mode == ConditionMode::Greater || condition.mode == ConditionMode::Less;
			if (numeric != (parameter->type == AnimatorParameterType::Float) ||
				(condition.mode == ConditionMode::IfNot && parameter->type == AnimatorParameterType::Trigger))
				problems.push_back(name + ": the condition does not fit the parameter \"" + condition.parameter + "\"");
		}
	}
	return problems;
}

const AnimatorState* AnimatorController::TryGetState(int id) const
{
	const auto it = std::find_if(_states.begin(), _states.end(), [id](const AnimatorState& s) { return s.id == id; });
	return it != _states.end() ? &*it : nullptr;
}

// Compares the full name, so a hash collision can't return the wrong state as it could in the
// lookup by id.
const AnimatorState* AnimatorController::TryGetState(std::string_view name) const
{
	const auto it = std::find_if(_states.begin(), _states.end(), [name](const AnimatorState& s) { return s.name == name; });
	return it != _states.end() ? &*it : nullptr;
}

const AnimatorParameter* AnimatorController::TryGetParameter(int id) const
{
	const auto it =
		std::find_if(_parameters.begin(), _parameters.end(), [id](const AnimatorParameter& p) { return p.id == id; });
	return it != _parameters.end() ? &*it : nullptr;
}

}
