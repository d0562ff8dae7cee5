#pragma once
#include "engine/Math.h"
#include "engine/Ref.h"
#include "gameplay/Movement/Interfaces/IMovementLogic.h"

namespace engine {
class BezierPath;
class Rigidbody;
}

namespace Kestrane::GameLogic {

/// Onto the level's path at its point nearest the body, then along it to the path point nearest a
/// target, turning with the path. The sense of travel follows the path times of the body and the target.
class PathMovementLogic final : public IMovementLogic {
public:
	/// Squared distance to the stop point that counts as arrived.
	static constexpr float MinDistance = 0.5F;

	/// `speed` in world units per second, `angularSpeed` in degrees per second. The path is shared by
	/// every walker of the level.
	PathMovementLogic(engine::Ref<engine::BezierPath> pathCreator, float speed, float angularSpeed,
		engine::Ref<engine::Rigidbody> rigidbody);

	/// Raised once per InitMovement, when the body has come near the stop point.
	[[nodiscard]] engine::Event<>& DestinationReached() override { return _destinationReached; }
	/// Freezes the move until the next InitMovement.
	void Stop() override;
	void MoveTick() override;

	/// Prepares a move towards the path point nearest `to`.
	void InitMovement(const engine::Vector3& to);

	[[nodiscard]] float Speed() const { return _speed; }
	void SetSpeed(float speed) { _speed = speed; }
	[[nodiscard]] float AngularSpeed() const { return _angularSpeed; }
	void SetAngularSpeed(float angularSpeed) { _angularSpeed = angularSpeed; }

private:
	void MoveToPath(engine::Rigidbody& body, float deltaTime);
	void MoveAlongPath(engine::Rigidbody& body, const engine::BezierPath& path, float deltaTime);

	engine::Ref<engine::Rigidbody> _rigidbody;
	engine::Ref<engine::BezierPath> _pathCreator;
	engine::Event<> _destinationReached;
	float _speed;
	float _angularSpeed;
	// A strategy that was never given a move stays still.
	bool _isStoped = true;
	bool _isOnPath = false;
	bool _noticed = false;
	engine::Vector3 _startPositionOnPath{0, 0, 0};
	engine::Vector3 _stopPositionOnPath{0, 0, 0};
	float _distance = 0.0F;
	float _direction = 1.0F;
	int _extraXRotation = 0;
};

}
