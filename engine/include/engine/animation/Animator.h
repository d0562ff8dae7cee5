#pragma once
#include "engine/Component.h"
#include "engine/animation/AnimatorController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Plays an AnimatorController on its object: one layer (0), bool, trigger and float parameters,
/// clips that move named child nodes and events that call methods of the object's components.
/// It advances in LateUpdate by the frame time, so it sees every change made in Update and wins over
/// tweens of the same nodes. Enabling it (or activating its object) restarts it from the default
/// state with triggers cleared and shows that state's first frame at once; bools and floats keep
/// their values. A trigger stays set until a transition that tests it is taken, or it is reset.
class Animator final : public Component {
public:
	Animator() = default;
	explicit Animator(std::shared_ptr<const AnimatorController> controller);

	/// Sets the controller and every parameter to its default; problems in it are logged as errors.
	void SetController(std::shared_ptr<const AnimatorController> controller);
	[[nodiscard]] const AnimatorController* controller() const { return _controller.get(); }

	void SetTrigger(std::string_view name) { SetParameter(AnimatorHash(name), name, AnimatorParameterType::Trigger, 1.0F); }
	void SetTrigger(int id) { SetParameter(id, {}, AnimatorParameterType::Trigger, 1.0F); }
	void ResetTrigger(std::string_view name) { SetParameter(AnimatorHash(name), name, AnimatorParameterType::Trigger, 0.0F); }
	void ResetTrigger(int id) { SetParameter(id, {}, AnimatorParameterType::Trigger, 0.0F); }
	void SetBool(std::string_view name, bool value)
	{
		SetParameter(AnimatorHash(name), name, AnimatorParameterType::Bool, value ? 1.0F : 0.0F);
	}
	void SetBool(int id, bool value) { SetParameter(id, {}, AnimatorParameterType::Bool, value ? 1.0F : 0.0F); }
	void SetFloat(std::string_view name, float value)
	{
		SetParameter(AnimatorHash(name), name, AnimatorParameterType::Float, value);
	}
	void SetFloat(int id, float value) { SetParameter(id, {}, AnimatorParameterType::Float, value); }
	[[nodiscard]] bool GetBool(std::string_view name) const
	{
		return GetParameter(AnimatorHash(name), name, AnimatorParameterType::Bool) != 0.0F;
	}
	[[nodiscard]] bool GetBool(int id) const { return GetParameter(id, {}, AnimatorParameterType::Bool) != 0.0F; }
	[[nodiscard]] float GetFloat(std::string_view name) const
	{
		return GetParameter(AnimatorHash(name), name, AnimatorParameterType::Float);
	}
	[[nodiscard]] bool IsTriggerSet(std::string_view name) const
	{
		return GetParameter(AnimatorHash(name), name, AnimatorParameterType::Trigger) != 0.0F;
	}

	/// Jumps to `state` at `normalisedTime` (0 = its start, 1 = one clip length), dropping any running
	/// transition. Only layer 0 exists (-1 means the same).
	void Play(std::string_view state, int layer = 0, float normalisedTime = 0.0F);
	void Play(int stateId, int layer = 0, float normalisedTime = 0.0F);

	/// The state playing (the source while a transition blends); empty without a controller.
	[[nodiscard]] const std::string& currentStateName() const;
	[[nodiscard]] bool IsInState(std::string_view name) const { return currentStateName() == name; }
	/// Play time of the current state in clip lengths: 1.5 is half way through its second pass.
	[[nodiscard]] float normalizedTime() const;
	[[nodiscard]] bool IsInTransition() const { return _inTransition; }
	/// The state a running transition leads to; empty otherwise.
	[[nodiscard]] const std::string& nextStateName() const;
	/// Play-rate multiplier (0 holds the animation).
	[[nodiscard]] float speed() const { return _speed; }
	void SetSpeed(float speed) { _speed = speed; }

	/// Advances by `seconds` (the frame loop does this in LateUpdate).
	void Advance(float seconds);

protected:
	void Awake() override { _awake = true; }
	void OnEnable() override;
	void OnDisable() override;
	void LateUpdate() override;

private:
	struct Playback {
		const AnimatorState* state = nullptr;
		double time = 0.0;
		bool fresh = true;
	};
	// A transition with its target state and its conditions' parameters looked up once, when the
	// controller is assigned (a controller is complete by then).
	struct Route {
		const AnimatorTransition* transition = nullptr;
		const AnimatorState* target = nullptr;
		// The id of the source state's name, to pass most other states by without comparing names.
		int fromId = 0;
		// Per condition, the index of its parameter, or -1 when there is none.
		std::vector<int> parameters;
	};

	void AssignController(std::shared_ptr<const AnimatorController> controller);
	void Restart();
	bool AdvancePlayback(Playback& playback, double seconds, std::uint64_t generation);
	[[nodiscard]] static double Normalised(const Playback& playback);
	void TryTransition(double before, double after, bool fresh);
	[[nodiscard]] bool ConditionsHold(const Route& route) const;
	void ResolveRoutes();
	void StartTransition(const AnimatorTransition& transition, const AnimatorState& target);
	void ApplyPose();
	void SetParameter(int id, std::string_view name, AnimatorParameterType type, float value);
	[[nodiscard]] float GetParameter(int id, std::string_view name, AnimatorParameterType type) const;
	[[nodiscard]] int IndexOf(int id, std::string_view name, AnimatorParameterType type) const;

	std::shared_ptr<const AnimatorController> _controller;
	std::vector<float> _values;
	CurveTargets _targets;
	// Transitions from any state, then from a named state, each in the order authored.
	std::vector<Route> _anyStateRoutes;
	std::vector<Route> _stateRoutes;
	Playback _current;
	Playback _next;
	bool _inTransition = false;
	double _transitionElapsed = 0.0;
	double _transitionDuration = 0.0;
	std::uint64_t _generation = 0;
	float _speed = 1.0F;
	bool _awake = false;
};

}
