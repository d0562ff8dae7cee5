#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <memory>
#include <span>

namespace engine {
class Rigidbody;
}

namespace Kestrane::GameLogic {

class PointsMovementLogic;

/// Moves a body through points every frame and announces each move's arrival; buses and the saucer
/// drive with it in straight lines and never turn while they move.
class PointsMovement final : public engine::Component {
public:
	/// The values its template gives (content/Templates/BusTemplates.cpp, LevelTemplates.cpp), handed to the
	/// strategy made here: speed in world units per second, angular speed in degrees per second, the body.
	PointsMovement(float speed, float angularSpeed, engine::Ref<engine::Rigidbody> rigidbody);
	~PointsMovement() override;

	/// Starts a move through a copy of `points`. An empty list never arrives, so it stays moving.
	void SetMovementTarget(std::span<const engine::Vector3> points);

	[[nodiscard]] bool IsMoving() const { return _isMoving; }
	void SetIsMoving(bool isMoving) { _isMoving = isMoving; }

	/// Raised when the last point of a move has been reached, while IsMoving still reads true.
	engine::Event<PointsMovement&> DestinationReached;

protected:
	void Update() override;

private:
	void OnDestinationReached();

	float _speed;
	float _angularSpeed;
	engine::Ref<engine::Rigidbody> _rigidbody;
	bool _isMoving = false;
	unsigned _moveCount = 0;
	std::unique_ptr<PointsMovementLogic> _pointMovement;
};

}
