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

class AnimalFacade;
class PointsMovementLogic;

/// Walks an animal from its waiting place through the bus's door point to its seat, every frame.
class AnimalMovementOutOfPuzzleZone final : public engine::Component {
public:
	AnimalMovementOutOfPuzzleZone(float speed, float angularSpeed, engine::Rigidbody* rigidbody, AnimalFacade* facade);
	~AnimalMovementOutOfPuzzleZone() override;

	/// Walks through a copy of `points`, turning towards each.
	void MoveByPoints(std::span<const engine::Vector3> points);
	[[nodiscard]] bool HasPath() const { return _hasPath; }

	engine::Event<AnimalFacade&> DestinationReached;

protected:
	void Awake() override;
	void Update() override;

private:
	void OnArrived();
	void SetIdle(bool idle);

	float _speed;
	float _angularSpeed;
	engine::Ref<engine::Rigidbody> _rigidbody;
	AnimalFacade* _facade;
	std::unique_ptr<PointsMovementLogic> _pointsMovement;
	bool _hasPath = false;
};

}
