/*
 * Raises OnCollided when an object that carries an AnimalFacade enters the trigger; other objects
 * are ignored.
 */
#include "gameplay/Box/BoxCollisionHandler.h"

#include "gameplay/Animal/AnimalFacade.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"

namespace Kestrane::GameLogic {

void BoxCollisionHandler::OnTriggerEnter(engine::Collider& other)
{
	if (AnimalFacade* animal = other.gameObject().TryGetComponent<AnimalFacade>())
		OnCollided.Raise(*animal);
}

}
