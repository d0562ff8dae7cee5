#pragma once
#include "engine/animation/AnimationClip.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Bool, Trigger, Float };

struct AnimatorParameter {
	std::string name;
	int id = 0;
	AnimatorParameterType type = AnimatorParameterType::Bool;
	float defaultValue = 0.0F;
};

struct AnimatorState {
	std::string name;
	int id = 0;
	std::shared_ptr<const AnimationClip> clip;
	/// Play-rate multiplier of this state.
	float speed = 1.0F;
};

enum class ConditionMode {
	/// A bool that is true, or a trigger that is set.
	If,
	/// A bool that is false.
	IfNot,
	Greater,
	Less,
};

struct AnimatorCondition {
	std::string parameter;
	int parameterId = 0;
	ConditionMode mode = ConditionMode::If;
	float threshold = 0.0F;
};

/// A way from one state (or from any state) to another. It is taken when every condition holds and,
/// with an exit time, once the source state's normalised time has reached it: on every loop for an
/// exit time below 1 on a looping clip, from then on otherwise. Taking it clears its triggers.
struct AnimatorTransition {
	/// Empty for a transition from any state.
	std::string from;
	std::string to;
	std::vector<AnimatorCondition> conditions;
	bool hasExitTime = false;
	float exitTime = 1.0F;
	/// Seconds over which the two states blend.
	float duration = 0.0F;
	/// Whether a from-any-state transition may restart the state it leads to.
	bool canTransitionToSelf = false;

	AnimatorTransition& If(std::string_view parameter);
	AnimatorTransition& IfNot(std::string_view parameter);
	AnimatorTransition& Greater(std::string_view parameter, float threshold);
	AnimatorTransition& Less(std::string_view parameter, float threshold);
	AnimatorTransition& WithExitTime(float normalisedTime);
	AnimatorTransition& WithDuration(float seconds);
	AnimatorTransition& AllowTransitionToSelf();
};

/// The state machine of an Animator, authored in code and shared by every animator that uses it.
/// Build it fully before handing it to an animator.
class AnimatorController final {
public:
	/// Adds a state; the first state added is the default until SetDefaultState.
	AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0F);
	AnimatorController& AddBool(std::string name, bool defaultValue = false);
	AnimatorController& AddTrigger(std::string name);
	AnimatorController& AddFloat(std::string name, float defaultValue = 0.0F);
	AnimatorController& SetDefaultState(std::string_view name);
	/// The returned transition stays valid while the controller lives; chain its conditions.
	AnimatorTransition& AddTransition(std::string from, std::string to);
	AnimatorTransition& AddAnyStateTransition(std::string to);

	/// Problems that make parts of the controller unusable (unknown states or parameters, a condition
	/// of the wrong kind, a transition that can never wait); empty when it is sound.
	[[nodiscard]] std::vector<std::string> Validate() const;

	[[nodiscard]] const AnimatorState* TryGetState(int id) const;
	[[nodiscard]] const AnimatorState* TryGetState(std::string_view name) const;
	[[nodiscard]] const AnimatorParameter* TryGetParameter(int id) const;
	[[nodiscard]] const std::vector<AnimatorState>& states() const { return _states; }
	[[nodiscard]] const std::vector<AnimatorParameter>& parameters() const { return _parameters; }
	[[nodiscard]] const std::deque<AnimatorTransition>& transitions() const { return _transitions; }
	[[nodiscard]] const std::string& defaultState() const { return _defaultState; }

private:
	AnimatorController& AddParameter(std::string name, AnimatorParameterType type, float defaultValue);

	std::vector<AnimatorState> _states;
	std::vector<AnimatorParameter> _parameters;
	std::deque<AnimatorTransition> _transitions;
	std::string _defaultState;
};

/// The id of a parameter or state name (a 32-bit FNV-1a hash), for code that computes ids once.
[[nodiscard]] int AnimatorHash(std::string_view name);

}
