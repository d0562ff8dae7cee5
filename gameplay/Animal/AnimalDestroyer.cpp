/*
 * Removes a whole animal from the scene, telling listeners first.
 */
#include "gameplay/Animal/AnimalDestroyer.h"

#include "gameplay/Animal/AnimalFacade.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"

namespace Kestrane::GameLogic {

void AnimalDestroyer::Destroy()
{
	engine::Transform* above = transform().parent();
	engine::GameObject& animal = above != nullptr ? above->gameObject() : gameObject();
	engine::Log::Info(animal.name() + " was Destroyed");
	// Raised before the destroy call, so listeners receive a facade that has not yet been handed
	// over for destruction.
	if (_animalFacade != nullptr)
		OnDestroyed.Raise(*_animalFacade);
	runtime().Destroy(animal);
}

}
