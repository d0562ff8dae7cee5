/*
 * Registers the level's three physics layers and switches off the collisions of the clickable
 * layer.
 */
#include "gameplay/LayerConstants.h"

#include "engine/Physics.h"

namespace Kestrane::GameLogic {

void LayerConstants::Setup(engine::Physics& physics)
{
	physics.RegisterLayer(ANIMAL_IN_ZONE);
	physics.RegisterLayer(ANIMAL_OUT_ZONE);
	const int clickable = physics.RegisterLayer(CLICKABLE);
	// The loop covers all 32 layers, clickable itself included.
	for (int layer = 0; layer < 32; ++layer)
		physics.SetLayerCollision(clickable, layer, false);
}

}
