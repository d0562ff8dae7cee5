#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"

#include <span>

namespace Kestrane::GameLogic {

class BusAnimator;
class PointsMovement;

/// Drives the bus to one point at a time in a straight line, keeping the rotation it was created with,
/// and reports its arrival.
class BusMovement final : public engine::Component {
public:
	BusMovement(BusAnimator* animator, PointsMovement* pathMovement) : _animator(animator), _pathMovement(pathMovement) {}

	void MoveToTheStart(const engine::Vector3& position);
	void MoveToTheCenter(const engine::Vector3& position);
	void MoveToTheEnd(const engine::Vector3& position);
	void SetTargets(std::span<const engine::Vector3> positions);
	[[nodiscard]] bool IsMoving() const;

	engine::Event<BusMovement&> DestinationReached;

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	void OnDestinationReachedHandler(PointsMovement& movement);
	void OnMidDestinationReachedHandler(PointsMovement& movement);

	BusAnimator* _animator;
	PointsMovement* _pathMovement;
};

}
