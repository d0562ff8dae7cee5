#pragma once
#include "engine/Math.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Object;
class Runtime;
class Slider;
class Transform;

/// Runs every tween. The frame loop calls Update once per frame after the routines, with the frame's
/// scaled time; a tween made before that point in a frame already moves in that frame, one made later
/// (in LateUpdate or in a tween callback) starts moving in the next.
/// Each creator starts the tween at once and reads the start value when its delay is over. Tweens of a
/// component or object die quietly when it is destroyed: no callback runs against it.
class TweenManager final {
public:
	explicit TweenManager(Runtime& runtime);
	~TweenManager();
	TweenManager(const TweenManager&) = delete;
	TweenManager& operator=(const TweenManager&) = delete;

	/// Advances every tween by `seconds` of scaled time.
	void Update(float seconds);

	/// World position.
	TweenHandle Move(Transform& transform, const Vector3& to, float seconds);
	TweenHandle MoveX(Transform& transform, float to, float seconds);
	TweenHandle MoveY(Transform& transform, float to, float seconds);
	TweenHandle MoveZ(Transform& transform, float to, float seconds);
	/// Local position.
	TweenHandle MoveLocal(Transform& transform, const Vector3& to, float seconds);
	TweenHandle MoveLocalX(Transform& transform, float to, float seconds);
	TweenHandle MoveLocalY(Transform& transform, float to, float seconds);
	TweenHandle MoveLocalZ(Transform& transform, float to, float seconds);
	/// World rotation to Euler angles in degrees, turning the short way.
	TweenHandle Rotate(Transform& transform, const Vector3& toEulerDegrees, float seconds);
	TweenHandle RotateLocal(Transform& transform, const Vector3& toEulerDegrees, float seconds);
	/// Local scale, uniform or per axis.
	TweenHandle Scale(Transform& transform, float to, float seconds);
	TweenHandle Scale(Transform& transform, const Vector3& to, float seconds);
	TweenHandle ScaleX(Transform& transform, float to, float seconds);
	TweenHandle ScaleY(Transform& transform, float to, float seconds);
	TweenHandle ScaleZ(Transform& transform, float to, float seconds);

	/// Any value through a getter and a setter; give it an owner with SetTarget when it has one.
	TweenHandle Float(std::function<float()> getter, std::function<void(float)> setter, float to, float seconds);
	TweenHandle Vector(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, const Vector3& to,
		float seconds);
	TweenHandle Tint(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& to,
		float seconds);

	/// Canvas-group alpha, graphic alpha and colour, image fill amount, slider value.
	TweenHandle Fade(CanvasGroup& group, float to, float seconds);
	TweenHandle Fade(Graphic& graphic, float to, float seconds);
	TweenHandle Tint(Graphic& graphic, const Color& to, float seconds);
	TweenHandle Fill(Image& image, float to, float seconds);
	TweenHandle Value(Slider& slider, float to, float seconds);

	/// An empty sequence to fill in this frame.
	SequenceHandle Sequence();
	/// Runs `callback` after `seconds`.
	TweenHandle DelayedCall(float seconds, std::function<void()> callback);

	/// Kills every running tween made for `target` (the transform, component or object it animates,
	/// or the owner given with SetTarget); returns how many. Tweens inside sequences are left alone.
	int Kill(const Transform& target, bool complete = false) { return KillTarget(&target, complete); }
	int Kill(const Object& target, bool complete = false) { return KillTarget(&target, complete); }
	int KillAll(bool complete = false);
	[[nodiscard]] bool IsTweening(const Transform& target) const { return IsTweeningTarget(&target); }
	[[nodiscard]] bool IsTweening(const Object& target) const { return IsTweeningTarget(&target); }
	/// Running top-level tweens and sequences.
	[[nodiscard]] int ActiveCount() const;

	/// The ease given to new tweens (sequences start linear).
	void SetDefaultEase(Ease ease) { _defaultEase = ease; }
	[[nodiscard]] Ease defaultEase() const { return _defaultEase; }

	/// Engine use: a kill asked while its tween was updating, run once that update is over.
	void DeferKill(const std::shared_ptr<Tween>& tween, bool complete);
	void RunDeferredKills();

private:
	int KillTarget(const void* target, bool complete);
	[[nodiscard]] bool IsTweeningTarget(const void* target) const;
	TweenHandle Add(const std::shared_ptr<Tween>& tween, const TweenTarget& target);
	void UpdateOne(const std::shared_ptr<Tween>& tween, float seconds);

	struct DeferredKill {
		std::weak_ptr<Tween> tween;
		bool complete = false;
	};

	Runtime& _runtime;
	std::vector<std::shared_ptr<Tween>> _tweens;
	std::vector<DeferredKill> _deferred;
	Ease _defaultEase = Ease::OutQuad;
};

}
