#pragma once
#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {
class Transform;
}

namespace Kestrane::GameLogic {

class AnimalFacade;

/// Leaving the puzzle zone (layer, event, a happy bubble by chance, the path walk) and coming back to it
/// on every reset of the walk target.
class AnimalHandlingPuzzleZoneCollision final : public engine::Component {
public:
	static constexpr float CHANGE_FOR_EMOTION = 0.3F;

	explicit AnimalHandlingPuzzleZoneCollision(AnimalFacade* facade) : _facade(facade) {}

	[[nodiscard]] bool IsOutOfPuzzleZone() const { return _isOutOfPuzzleZone; }
	void SetIsOutOfPuzzleZone(bool out) { _isOutOfPuzzleZone = out; }
	/// Out of the zone without a walk: the flying saucer lifts the animal.
	void SetAsLeaveFromPuzzleZone();

	engine::Event<AnimalFacade&> OnPuzzleZoneLeaved;
	engine::Event<AnimalFacade&> OnReturnedToPuzzleZone;

protected:
	void Awake() override;
	void OnDestroy() override;

private:
	void OnTargetResseted(engine::Transform* target);
	void OnPuzzleZoneLeavedHandler();

	AnimalFacade* _facade;
	bool _isOutOfPuzzleZone = false;
};

}
