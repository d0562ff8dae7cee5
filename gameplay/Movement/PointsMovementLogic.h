#pragma once
#include "engine/Math.h"
#include "engine/Ref.h"
#include "gameplay/Movement/Interfaces/IMovementLogic.h"

#include <memory>
#include <vector>

namespace engine {
class Rigidbody;
}

namespace Kestrane::GameLogic {

/// Through a list of points in order, optionally turning towards each; announces the last one once.
class PointsMovementLogic final : public IMovementLogic {
public:
	/// `speed` in world units per second, `angularSpeed` in degrees per second; no points, no turning.
	PointsMovementLogic(float speed, float angularSpeed, engine::Ref<engine::Rigidbody> rigidbody);

	/// Raised once, in the tick in which the body comes within 0.1 of the last point.
	[[nodiscard]] engine::Event<>& DestinationReached() override { return _destinationReached; }
	/// Empties the list in place; later ticks do nothing until the next SetPath.
	void Stop() override;
	void MoveTick() override;

	/// Takes this very list (Stop empties it for its other holders too) and aims at its first point.
	void SetPath(std::shared_ptr<std::vector<engine::Vector3>> path);
	/// Takes a new list made of `points` and aims at its first point.
	void SetPath(std::vector<engine::Vector3> points);

	[[nodiscard]] float Speed() const { return _speed; }
	void SetSpeed(float speed) { _speed = speed; }
	[[nodiscard]] float AngularSpeed() const { return _angularSpeed; }
	void SetAngularSpeed(float angularSpeed) { _angularSpeed = angularSpeed; }
	[[nodiscard]] bool ApplyRotation() const { return _applyRotation; }
	void SetApplyRotation(bool applyRotation) { _applyRotation = applyRotation; }

private:
	void TurnTowards(engine::Rigidbody& body, const engine::Vector3& from, const engine::Vector3& point,
		float deltaTime) const;

	engine::Ref<engine::Rigidbody> _rigidbody;
	engine::Event<> _destinationReached;
	std::shared_ptr<std::vector<engine::Vector3>> _path;
	int _index = 0;
	float _speed;
	float _angularSpeed;
	bool _applyRotation = false;
};

}
