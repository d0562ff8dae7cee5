/*
 * Holds plain pointers to the components that make up one bus and hands them out through const
 * accessors. The parts are set in one call after construction, so until SetParts runs each
 * accessor returns null. It neither creates nor destroys the parts it points to.
 */
#pragma once
#include "engine/Component.h"

namespace Kestrane::GameLogic {

class BusAnimalPlacer;
class BusMovement;
class PlaceIdentifierHolder;
class BusDoorController;
class BusAnimator;
class BusBubble;

/// The one entry to a bus's parts, filled by the bus template's builder; no behaviour of its own.
class BusFacade final : public engine::Component {
public:
	struct Parts {
		BusAnimalPlacer* AnimalPlacer = nullptr;
		BusMovement* Movement = nullptr;
		// The qualifier is needed because the member has the same name as its type.
		GameLogic::PlaceIdentifierHolder* PlaceIdentifierHolder = nullptr;
		BusDoorController* DoorController = nullptr;
		BusAnimator* Animator = nullptr;
		GameLogic::BusBubble* BusBubble = nullptr;
	};

	BusFacade() = default;
	void SetParts(const Parts& parts) { _parts = parts; }
	[[nodiscard]] BusAnimalPlacer* AnimalPlacer() const { return _parts.AnimalPlacer; }
	[[nodiscard]] BusMovement* Movement() const { return _parts.Movement; }
	[[nodiscard]] GameLogic::PlaceIdentifierHolder* PlaceIdentifierHolder() const { return _parts.PlaceIdentifierHolder; }
	[[nodiscard]] BusDoorController* DoorController() const { return _parts.DoorController; }
	[[nodiscard]] BusAnimator* Animator() const { return _parts.Animator; }
	[[nodiscard]] GameLogic::BusBubble* BusBubble() const { return _parts.BusBubble; }

private:
	Parts _parts;
};

}
