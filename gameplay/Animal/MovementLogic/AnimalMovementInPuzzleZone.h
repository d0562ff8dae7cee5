#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <memory>

namespace engine {
class BezierPath;
class GameObject;
class DiContainer;
class Rigidbody;
class Transform;
}

namespace Kestrane::GameLogic {

class AnimalFacade;
class DirectionMovementLogic;
class IMovementLogic;
class PathMovementLogic;
class PointsMovementLogic;

/// Carries an animal from its initial point to its waiting place: straight ahead out of the zone, along
/// the level's path, then onto the place. It also walks it back, teleports it home and pauses it. The
/// strategies tick on physics steps; the arrival test runs every frame.
class AnimalMovementInPuzzleZone final : public engine::Component {
public:
	struct Settings {
		float speed = 5.0F;
		float angularSpeed = 540.0F;
		float speedModificatorForPathMovement = 1.6F;
	};

	AnimalMovementInPuzzleZone(Settings settings, engine::Rigidbody* rigidbody, AnimalFacade* animalFacade);
	~AnimalMovementInPuzzleZone() override;

	void Construct(engine::BezierPath& pathCreator);
	void InjectDependencies(engine::DiContainer& container) override;

	void InitMovement();
	void TryInitMovement();
	void SetInitPoint(const engine::Vector3& point) { InitPoint = point; }
	void SetTarget(engine::Transform* target);
	void ResetTarget();
	void MoveFowrad();
	bool TryMoveByPathToPlace();
	void MoveToInitPoint();
	void TeleportToInitPoint();
	void StopMoving();
	/// Ends every move for good: the animal now belongs to a bus seat.
	void StopForSeat();

	/// Within 0.1 of the initial point. Reads the body's pending position, so the end of a walk back and
	/// a tap in the same frame agree.
	[[nodiscard]] bool IsOnInitPosition() const;
	[[nodiscard]] float Speed() const;
	/// The waiting place being walked to, or null.
	[[nodiscard]] engine::Transform* Target() const;
	[[nodiscard]] bool IsDestinationReached() const { return _isDestinationReached; }
	void SetIsDestinationReached(bool reached) { _isDestinationReached = reached; }
	[[nodiscard]] bool IsMovingByPath() const { return _isMovingByPath; }
	void SetIsMovingByPath(bool moving) { _isMovingByPath = moving; }
	/// The straight-ahead strategy is current (walking out, paused or not).
	[[nodiscard]] bool IsMovingForward() const;
	[[nodiscard]] bool IsWalkingBack() const { return _walkingBack; }
	[[nodiscard]] bool HasMove() const { return _animalMovementLogic != nullptr; }
	[[nodiscard]] const Settings& settings() const { return _settings; }

	engine::Vector3 InitPoint{0, 0, 0};

	engine::Event<> TargetReached;
	engine::Event<engine::Transform*> TargetResseted;
	engine::Event<AnimalFacade&> ReturnedToInitPoint;

protected:
	void Awake() override;
	void OnDisable() override;
	void OnDestroy() override;
	void FixedUpdate() override;
	void Update() override;

private:
	void OnDestinationReached();
	void OnInitPointReachedHandler();
	void SetIdle(bool idle);

	Settings _settings;
	engine::Ref<engine::Rigidbody> _rigidbody;
	AnimalFacade* _animalFacade;
	engine::Ref<engine::BezierPath> _pathCreator;
	engine::Quaternion _initRotation{1, 0, 0, 0};
	engine::Ref<engine::GameObject> _target;
	bool _isDestinationReached = false;
	bool _isMovingByPath = false;
	bool _walkingBack = false;
	std::unique_ptr<DirectionMovementLogic> _directionMovement;
	std::unique_ptr<PointsMovementLogic> _pointsMovement;
	std::unique_ptr<PathMovementLogic> _pathMovement;
	IMovementLogic* _animalMovementLogic = nullptr;
	bool _isMoveInitted = false;
	bool _initPointSubscribed = false;
};

}
