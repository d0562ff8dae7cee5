/*
 * Opens a closed waiting place through the placer, then plays a sound and raises OnUsed. Construct
 * must run before Use, which dereferences the placer unchecked; a missing audio service only
 * leaves the use silent.
 */
#include "gameplay/Boosters/OpenExtraSpaceBooster.h"

#include "gameplay/Animal/Placing/IPlacer.h"
#include "framework/Audio/AudioService.h"
#include "framework/Audio/SoundKeys.h"

#include "engine/DiContainer.h"
#include "engine/Log.h"

namespace Kestrane::GameLogic {

void OpenExtraSpaceBooster::Construct(IPlacer& placer, Audio::AudioService& audioService)
{
	_placer = &placer;
	_audioService = engine::Ref<Audio::AudioService>(&audioService);
}

void OpenExtraSpaceBooster::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &OpenExtraSpaceBooster::Construct);
}

bool OpenExtraSpaceBooster::Use()
{
	// Refused before any sound or event, so the booster is not spent.
	if (_placer->ClosedPlacesCount() <= 0)
		return false;
	_placer->OpenClosedPlaces(PLACES_OPEN_COUNT);
	if (Audio::AudioService* audio = _audioService.Get())
		audio->Play(Audio::SoundKeys::USE_BOOSTER_ADDITIONAL_CELLS);
	OnUsed.Raise();
	return true;
}

bool OpenExtraSpaceBooster::Cancel()
{
	engine::Log::Info(CantCancelMessage);
	return false;
}

}
