#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace engine {
class BoxCollider;
class Collider;
class Transform;
}

namespace Kestrane::GameLogic {

class AnimalFacade;
class BoxRemover;
class ConveyerController;

/// Sits on the object of the animal's body collider (a trigger): sorts what the body touches or leaves
/// into the contact events, and holds the three points the free-way rays start from.
class AnimalCollisionHandler final : public engine::Component {
public:
	AnimalCollisionHandler(engine::Transform* leftCollisionPoint, engine::Transform* rightCollisionPoint,
		engine::Transform* centerCollisionPoint);

	[[nodiscard]] engine::Vector3 LeftCollisionPosition() const;
	[[nodiscard]] engine::Vector3 RightCollisionPoint() const;
	[[nodiscard]] engine::Vector3 CenterCollisionPosition() const;
	[[nodiscard]] engine::Vector3 Center() const;
	[[nodiscard]] engine::Vector3 Extents() const;
	/// True while the body collider is off (a little house releasing the animal turns it off).
	[[nodiscard]] bool StopHandleCollisions() const;
	void SetStopHandleCollisions(bool stop);
	[[nodiscard]] engine::BoxCollider* BodyCollider() const { return _boxCollider; }

	engine::Event<> OnPuzzleZoneLeaved;
	engine::Event<ConveyerController&> OnConveyerExited;
	engine::Event<> OnLittleHouseCollided;
	engine::Event<AnimalFacade&> OnAnimalCollided;
	engine::Event<BoxRemover&> OnBoxCollided;
	engine::Event<ConveyerController&> OnConveyerCollided;

protected:
	void Awake() override;
	void OnTriggerEnter(engine::Collider& other) override;
	void OnTriggerExit(engine::Collider& other) override;

private:
	engine::Transform* _left;
	engine::Transform* _right;
	engine::Transform* _center;
	engine::BoxCollider* _boxCollider = nullptr;
};

}
