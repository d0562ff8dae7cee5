#pragma once
#include "engine/Math.h"
#include "engine/Ref.h"
#include "gameplay/Movement/Interfaces/IMovementLogic.h"

namespace engine {
class Rigidbody;
}

namespace Kestrane::GameLogic {

/// Straight on along a fixed direction, for ever; it never announces an arrival.
class DirectionMovementLogic final : public IMovementLogic {
public:
	/// `speed` in world units per second; the direction starts as zero, so the body stays until it is set.
	DirectionMovementLogic(float speed, engine::Ref<engine::Rigidbody> rigidbody);

	[[nodiscard]] engine::Event<>& DestinationReached() override { return _destinationReached; }
	/// Zeroes the direction: the body stays where it is and this strategy stays usable.
	void Stop() override;
	/// Moves the body by Direction x Speed x the time step of this call.
	void MoveTick() override;

	[[nodiscard]] const engine::Vector3& Direction() const { return _direction; }
	void SetDirection(const engine::Vector3& direction) { _direction = direction; }
	[[nodiscard]] float Speed() const { return _speed; }
	void SetSpeed(float speed) { _speed = speed; }

private:
	engine::Ref<engine::Rigidbody> _rigidbody;
	engine::Event<> _destinationReached;
	engine::Vector3 _direction{0, 0, 0};
	float _speed;
};

}
