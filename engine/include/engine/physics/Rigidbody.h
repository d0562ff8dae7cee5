#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

/// A kinematic body: it moves only when told to and carries every collider on its object and below
/// (colliders of one body never report contacts with each other). There is no gravity or response.
///
/// MovePosition and MoveRotation land at the next physics step; the last call before a step wins, and
/// position/rotation read the pending target meanwhile. SetPosition and SetRotation apply at once and
/// cancel a pending move of the same kind. velocity is the displacement of that step's move divided by
/// the step, and exactly zero after any step without a move (also a zero-length one); a parent's motion,
/// a tween or a transform write never shows in it.
class Rigidbody final : public Component {
public:
	/// World position the body moves to at the next physics step.
	void MovePosition(const Vector3& position);
	/// World rotation the body turns to at the next physics step.
	void MoveRotation(const Quaternion& rotation);

	/// World position: the pending move target when there is one, else the transform's.
	[[nodiscard]] Vector3 position() const;
	void SetPosition(const Vector3& position);
	/// World rotation: the pending rotation target when there is one, else the transform's.
	[[nodiscard]] Quaternion rotation() const;
	void SetRotation(const Quaternion& rotation);

	/// World units per second during the last physics step.
	[[nodiscard]] const Vector3& velocity() const { return _velocity; }
	/// Always true: the game's bodies are all kinematic.
	[[nodiscard]] bool isKinematic() const { return true; }

protected:
	void OnEnable() override;
	void OnDisable() override;
	void OnDestroy() override;

private:
	friend class Physics;
	// One physics step of `seconds`: lands the pending moves and measures the velocity.
	void ApplyStep(float seconds);

	Vector3 _pendingPosition{0, 0, 0};
	Quaternion _pendingRotation{1, 0, 0, 0};
	Vector3 _velocity{0, 0, 0};
	bool _hasPendingPosition = false;
	bool _hasPendingRotation = false;
	bool _registered = false;
};

}
