#include "gameplay/Boosters/ReturnToInitPointBooster.h"

#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/MovementLogic/AnimalMovementInPuzzleZone.h"
#include "gameplay/Animal/Placing/IPlacer.h"
#include "gameplay/Animal/Placing/Place.h"
#include "gameplay/LayerConstants.h"
#include "framework/Audio/AudioService.h"
#include "framework/Audio/SoundKeys.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"

namespace Kestrane::GameLogic {

void ReturnToInitPointBooster::Construct(IPlacer& placer, Audio::AudioService& audioService)
{
	_placer = &placer;
	_audioService = engine::Ref<Audio::AudioService>(&audioService);
}

void ReturnToInitPointBooster::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &ReturnToInitPointBooster::Construct);
}

bool ReturnToInitPointBooster::Use()
{
	// Only a settled animal goes back: one still walking to its place is not in the ready list.
	Place* place = _placer->GetLastReadyPlaceWithAnimal();
	AnimalFacade* occupant = place != nullptr ? place->Occupied() : nullptr;
	if (occupant == nullptr || occupant->MovementInPuzzleZone() == nullptr)
		return false;
	const engine::Ref<AnimalFacade> animal(occupant);
	OnBeforeUsed.Raise(*occupant);
	if (!animal.Alive())
		return false;
	AnimalMovementInPuzzleZone& movement = *occupant->MovementInPuzzleZone();
	movement.TeleportToInitPoint();
	// The reset frees the place (the animal's occupant hears it) and puts the animal back into the zone list.
	movement.ResetTarget();
	// Back in the zone it blocks others again: the free-way rays and the little house's spot test look
	// for animals on the zone layer only.
	engine::GameObject& object = occupant->gameObject();
	object.SetLayer(object.runtime().physics().NameToLayer(LayerConstants::ANIMAL_IN_ZONE));
	if (Audio::AudioService* audio = _audioService.Get())
		audio->Play(Audio::SoundKeys::USE_BOOSTER_BACK);
	return true;
}

bool ReturnToInitPointBooster::Cancel()
{
	engine::Log::Info(CantCancelMessage);
	return false;
}

}
