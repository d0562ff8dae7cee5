/*
 * Gives the parts of an animal one shared meeting point, so that they reach each other through the
 * facade instead of searching the object tree. A builder fills a Parts struct and passes it to
 * SetParts; from then on the accessors return the stored pointers. Nothing here owns or checks a
 * part, so a caller must know which ones may be null.
 */
#pragma once
#include "engine/Component.h"

namespace Kestrane::Infastructure {
// Forward declarations are enough because the facade stores and returns pointers only; code that
// uses a part must include that part's own header.
class ParticleEffect;
}

namespace Kestrane::GameLogic {

class AnimalMovementInPuzzleZone;
class AnimalMovementOutOfPuzzleZone;
class AnimalClickHandler;
class AnimalPlaceOccupant;
class PlaceIdentifierHolder;
class AnimalAnimatorHandler;
class AnimalHandlingPuzzleZoneCollision;
class AnimalHandlingAnimalCollision;
class AnimalHandlingBoxCollision;
class AnimalHandlingLittleHouseCollision;
class AnimalCollisionHandler;
class AnimalEffectsPoints;
class AnimalDestroyer;
class AnimalHider;
class AnimalBubble;

/// The one entry to an animal's parts; it has no behaviour of its own. The animal template's builder
/// fills the parts, which all live and die with the animal.
class AnimalFacade final : public engine::Component {
public:
	struct Parts {
		AnimalMovementInPuzzleZone* MovementInPuzzleZone = nullptr;
		AnimalMovementOutOfPuzzleZone* MovementOutOfPuzzleZone = nullptr;
		AnimalClickHandler* ClickHandler = nullptr;
		AnimalPlaceOccupant* PlaceOccupant = nullptr;
		// The type is qualified because the member has the same name: unqualified, the name would
		// change its meaning inside the struct.
		GameLogic::PlaceIdentifierHolder* PlaceIdentifierHolder = nullptr;
		AnimalAnimatorHandler* Animator = nullptr;
		AnimalHandlingPuzzleZoneCollision* HandlingPuzzleZoneCollision = nullptr;
		AnimalHandlingAnimalCollision* HandlingAnimalCollision = nullptr;
		AnimalHandlingBoxCollision* HandlingBoxCollision = nullptr;
		AnimalHandlingLittleHouseCollision* HandlingLittleHouseCollision = nullptr;
		AnimalCollisionHandler* CollisionHandler = nullptr;
		Infastructure::ParticleEffect* TrailEffect = nullptr;
		AnimalEffectsPoints* EffectsPoints = nullptr;
		GameLogic::AnimalDestroyer* AnimalDestroyer = nullptr;
		AnimalHider* Hider = nullptr;
		GameLogic::AnimalBubble* AnimalBubble = nullptr;
	};

	// Starts empty because parts such as the click handler take the facade in their constructor,
	// so the facade has to exist before they do.
	AnimalFacade() = default;
	// Replaces the whole set: a field left out of the argument becomes null, even if it was filled
	// before. To change one part, copy parts(), edit the copy and set it again. The click handler
	// must be in place before AnimalPlaceOccupant::Awake runs, or taps are never subscribed.
	void SetParts(const Parts& parts) { _parts = parts; }
	[[nodiscard]] const Parts& parts() const { return _parts; }

	[[nodiscard]] AnimalMovementInPuzzleZone* MovementInPuzzleZone() const { return _parts.MovementInPuzzleZone; }
	[[nodiscard]] AnimalMovementOutOfPuzzleZone* MovementOutOfPuzzleZone() const { return _parts.MovementOutOfPuzzleZone; }
	[[nodiscard]] AnimalClickHandler* ClickHandler() const { return _parts.ClickHandler; }
	[[nodiscard]] AnimalPlaceOccupant* PlaceOccupant() const { return _parts.PlaceOccupant; }
	[[nodiscard]] GameLogic::PlaceIdentifierHolder* PlaceIdentifierHolder() const { return _parts.PlaceIdentifierHolder; }
	[[nodiscard]] AnimalAnimatorHandler* Animator() const { return _parts.Animator; }
	[[nodiscard]] AnimalHandlingPuzzleZoneCollision* HandlingPuzzleZoneCollision() const
	{
		return _parts.HandlingPuzzleZoneCollision;
	}
	[[nodiscard]] AnimalHandlingAnimalCollision* HandlingAnimalCollision() const { return _parts.HandlingAnimalCollision; }
	[[nodiscard]] AnimalHandlingBoxCollision* HandlingBoxCollision() const { return _parts.HandlingBoxCollision; }
	[[nodiscard]] AnimalHandlingLittleHouseCollision* HandlingLittleHouseCollision() const
	{
		return _parts.HandlingLittleHouseCollision;
	}
	// AnimalPlaceOccupant dereferences this part without a null test on a tap, as it does the
	// puzzle-zone movement.
	[[nodiscard]] AnimalCollisionHandler* CollisionHandler() const { return _parts.CollisionHandler; }
	[[nodiscard]] Infastructure::ParticleEffect* TrailEffect() const { return _parts.TrailEffect; }
	[[nodiscard]] AnimalEffectsPoints* EffectsPoints() const { return _parts.EffectsPoints; }
	[[nodiscard]] GameLogic::AnimalDestroyer* AnimalDestroyer() const { return _parts.AnimalDestroyer; }
	[[nodiscard]] AnimalHider* Hider() const { return _parts.Hider; }
	[[nodiscard]] GameLogic::AnimalBubble* AnimalBubble() const { return _parts.AnimalBubble; }

private:
	Parts _parts;
};

}
