/*
 * Copies the chosen point's position onto its own object; a null point does nothing.
 */
#include "gameplay/Animal/TeleportToTestPoint.h"

#include "engine/Transform.h"

namespace Kestrane::GameLogic {

void TeleportToTestPoint::Teleport()
{
	if (_transform != nullptr)
		transform().SetPosition(_transform->position());
}

}
