#pragma once
#include "engine/physics/RaycastHit.h"

namespace Kestrane::GameLogic {

class AnimalCollisionHandler;

/// The free-way test of an animal: three forward rays on "AnimalInZone" that must meet no other animal.
class IAnimalIsFreeChecking {
public:
	virtual ~IAnimalIsFreeChecking() = default;
	/// As below; on a blocked way `hit` receives the nearest blocker (the left ray wins a tie).
	virtual bool CheckIsAnimalFree(const AnimalCollisionHandler& animal, engine::RaycastHit& hit) = 0;
	virtual bool CheckIsAnimalFree(const AnimalCollisionHandler& animal) = 0;
};

}
