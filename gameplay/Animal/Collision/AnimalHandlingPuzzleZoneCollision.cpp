/*
 * Keeps track of whether the animal is out of the puzzle zone and tells listeners about each
 * change it handles. The collision handler's exit event marks it as out and starts the walk by
 * path, and the movement's target reset marks it as back in. Both subscriptions last from Awake to
 * OnDestroy, so unlike those of the contact rules they do not depend on the component being
 * enabled.
 */
#include "gameplay/Animal/Collision/AnimalHandlingPuzzleZoneCollision.h"

#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/Collision/AnimalCollisionHandler.h"
#include "gameplay/Animal/MovementLogic/AnimalMovementInPuzzleZone.h"
#include "gameplay/Bubble/AnimalBubble.h"
#include "gameplay/LayerConstants.h"

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Runtime.h"

namespace Kestrane::GameLogic {

void AnimalHandlingPuzzleZoneCollision::Awake()
{
	if (_facade == nullptr)
		return;
	if (AnimalMovementInPuzzleZone* movement = _facade->MovementInPuzzleZone())
		movement->TargetResseted.Add(this, &AnimalHandlingPuzzleZoneCollision::OnTargetResseted);
	if (AnimalCollisionHandler* collisions = _facade->CollisionHandler())
		collisions->OnPuzzleZoneLeaved.Add(this, &AnimalHandlingPuzzleZoneCollision::OnPuzzleZoneLeavedHandler);
}

void AnimalHandlingPuzzleZoneCollision::OnDestroy()
{
	if (_facade == nullptr)
		return;
	if (AnimalMovementInPuzzleZone* movement = _facade->MovementInPuzzleZone())
		movement->TargetResseted.Remove(this, &AnimalHandlingPuzzleZoneCollision::OnTargetResseted);
	if (AnimalCollisionHandler* collisions = _facade->CollisionHandler())
		collisions->OnPuzzleZoneLeaved.Remove(this, &AnimalHandlingPuzzleZoneCollision::OnPuzzleZoneLeavedHandler);
}

// Sets the flag before raising the event, so listeners already see the animal as out. With the
// flag set, a later exit from the zone's trigger is ignored.
void AnimalHandlingPuzzleZoneCollision::SetAsLeaveFromPuzzleZone()
{
	_isOutOfPuzzleZone = true;
	OnPuzzleZoneLeaved.Raise(*_facade);
}

void AnimalHandlingPuzzleZoneCollision::OnPuzzleZoneLeavedHandler()
{
	// Repeated exits do nothing until the flag is cleared, so the event, the bubble roll and the
	// walk are not started twice.
	if (_isOutOfPuzzleZone)
		return;
	_facade->gameObject().SetLayer(runtime().physics().NameToLayer(LayerConstants::ANIMAL_OUT_ZONE));
	_isOutOfPuzzleZone = true;
	OnPuzzleZoneLeaved.Raise(*_facade);
	// With the limit at 0.3, a roll of 0.2 shows the happy bubble and a roll of 0.5 does not.
	if (runtime().random().Range(0.0F, 1.0F) <= CHANGE_FOR_EMOTION)
		if (AnimalBubble* bubble = _facade->AnimalBubble()) {
			bubble->SetSprite(Emotion::Happy);
			bubble->Show(true);
		}
	// Comes last, so the layer, the flag and the listeners are up to date before the walk is
	// tried.
	_facade->MovementInPuzzleZone()->TryMoveByPathToPlace();
}

void AnimalHandlingPuzzleZoneCollision::OnTargetResseted(engine::Transform* target)
{
	(void)target;
	// Cleared first, so listeners of the return event read the new state and the next exit counts
	// again.
	_isOutOfPuzzleZone = false;
	OnReturnedToPuzzleZone.Raise(*_facade);
}

}
