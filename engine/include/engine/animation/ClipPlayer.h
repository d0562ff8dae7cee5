#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/animation/AnimationClip.h"

#include <cstdint>
#include <memory>

namespace engine {

/// Plays one clip on its object without a state machine: a build animation or a timeline.
/// Enabling it (or activating its object) plays the clip from its start and shows the first frame at
/// once; a clip that does not loop holds its last frame when it ends. Advances in LateUpdate.
class ClipPlayer final : public Component {
public:
	ClipPlayer() = default;
	explicit ClipPlayer(std::shared_ptr<const AnimationClip> clip, bool playOnEnable = true);

	/// Raised once when a clip that does not loop reaches its end.
	Event<> OnFinished;

	void SetClip(std::shared_ptr<const AnimationClip> clip);
	[[nodiscard]] const AnimationClip* clip() const { return _clip.get(); }
	/// Whether enabling starts the clip (otherwise it waits for Play).
	void SetPlayOnEnable(bool playOnEnable) { _playOnEnable = playOnEnable; }

	/// Plays from the start.
	void Play();
	/// Stops where it is; the pose stays.
	void Stop();
	[[nodiscard]] bool isPlaying() const { return _playing; }
	/// Seconds played since the start (growing past the length for a loop).
	[[nodiscard]] double time() const { return _time; }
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
	std::shared_ptr<const AnimationClip> _clip;
	CurveTargets _targets;
	double _time = 0.0;
	std::uint64_t _generation = 0;
	float _speed = 1.0F;
	bool _playOnEnable = true;
	bool _playing = false;
	bool _fresh = true;
	bool _awake = false;
};

}
