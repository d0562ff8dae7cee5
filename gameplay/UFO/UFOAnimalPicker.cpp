/*
 * Carries one animal at a time through a lift and a set-down, both run by tweens. PickAnimal hangs
 * the animal on the picker and raises it, and OnAnimalPicked is raised when the lift ends.
 * FreePickedAnimal then gives it back to its old parent and lowers it onto a place, and
 * OnAnimalFree is raised at the end. Drop breaks off either phase without raising an event. The
 * phases share the animal, its former parent and the two tweens, so each one kills the tweens it
 * replaces.
 */
#include "gameplay/UFO/UFOAnimalPicker.h"

#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/AnimalPlaceOccupant.h"
#include "gameplay/Animal/Collision/AnimalHandlingAnimalCollision.h"
#include "gameplay/Animal/Collision/AnimalHandlingPuzzleZoneCollision.h"
#include "gameplay/Animal/Placing/Place.h"
#include "gameplay/LayerConstants.h"
#include "framework/Audio/AudioService.h"
#include "framework/Audio/SoundKeys.h"
#include "framework/Infrastracture/Pools/ParticleEffect.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"
#include "engine/render/ParticleSystem.h"

namespace Kestrane::GameLogic {

UFOAnimalPicker::UFOAnimalPicker(Settings settings)
	: _settings(settings),
	  _pickPoint(settings.pickPoint != nullptr ? &settings.pickPoint->gameObject() : nullptr),
	  _pickParticle(settings.pickParticle),
	  _beam(settings.beam)
{
}

void UFOAnimalPicker::Construct(Audio::AudioService& audioService)
{
	_audioService = engine::Ref<Audio::AudioService>(&audioService);
}

void UFOAnimalPicker::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &UFOAnimalPicker::Construct);
}

void UFOAnimalPicker::PickAnimal(AnimalFacade& animal)
{
	// The parent must be read before SetParent below replaces it; null means the animal had none.
	engine::Transform* parent = animal.transform().parent();
	_animalParent = engine::Ref<engine::GameObject>(parent != nullptr ? &parent->gameObject() : nullptr);
	_animal = engine::Ref<AnimalFacade>(&animal);
	animal.transform().SetParent(&transform(), true);
	if (AnimalHandlingPuzzleZoneCollision* zone = animal.HandlingPuzzleZoneCollision())
		zone->SetAsLeaveFromPuzzleZone();
	// From the lift on it is an animal out of the zone, as a walked one: no free-way ray sees it, and
	// bumps into the zone's animals are not its business.
	animal.gameObject().SetLayer(runtime().physics().NameToLayer(LayerConstants::ANIMAL_OUT_ZONE));
	if (AnimalHandlingAnimalCollision* collisions = animal.HandlingAnimalCollision())
		collisions->SwitchOffCollisionWithAnimalInZone();
	if (Infastructure::ParticleEffect* trail = animal.TrailEffect())
		trail->Stop();
	if (engine::ParticleSystem* particles = _pickParticle.Get())
		particles->Play();
	ShowBeam(true);
	if (Audio::AudioService* audio = _audioService.Get())
		audio->Play(Audio::SoundKeys::USE_BOOSTER_UFO);
	const engine::GameObject* mark = _pickPoint.Get();
	// The lift ends at the height of the pick point, or at the picker's own height when there is
	// no such mark.
	const float height = mark != nullptr ? mark->transform().position().y : transform().position().y;
	_heightTween.Kill();
	// The callback holds a Ref instead of this, so a tween that outlives the picker finds null and
	// does nothing.
	const engine::Ref<UFOAnimalPicker> self(this);
	// The animal waits for pickDelay and then rises for pickTime: 0.5 and 1 put OnLifted at 1.5
	// after the pick.
	_heightTween = runtime()
					   .tweens()
					   .MoveY(animal.transform(), height, _settings.pickTime)
					   .SetDelay(_settings.pickDelay)
					   .SetEase(engine::Ease::Linear)
					   .OnComplete([self] {
						   if (UFOAnimalPicker* picker = self.Get())
							   picker->OnLifted();
					   });
}

void UFOAnimalPicker::OnLifted() { OnAnimalPicked.Raise(); }

void UFOAnimalPicker::FreePickedAnimal(Place& place)
{
	AnimalFacade* animal = _animal.Get();
	// Nothing is being carried, so the place is left unoccupied.
	if (animal == nullptr)
		return;
	engine::GameObject* parent = _animalParent.Get();
	// If the old parent has been destroyed meanwhile, the animal ends up with no parent.
	animal->transform().SetParent(parent != nullptr ? &parent->transform() : nullptr, true);
	_rotationTween.Kill();
	_heightTween.Kill();
	// The turn takes freeTime, the same as the descent, so both finish together.
	_rotationTween = runtime()
						 .tweens()
						 .Rotate(animal->transform(), place.transform().eulerAngles(), _settings.freeTime)
						 .SetEase(engine::Ease::Linear);
	const engine::Ref<UFOAnimalPicker> self(this);
	const engine::Ref<Place> target(&place);
	// Only the height is tweened, so the animal should already be above the place when this is
	// called.
	_heightTween = runtime()
					   .tweens()
					   .MoveY(animal->transform(), place.transform().position().y, _settings.freeTime)
					   .SetEase(engine::Ease::Linear)
					   .OnComplete([self, target] {
						   if (UFOAnimalPicker* picker = self.Get())
							   picker->OnSetDown(target);
					   });
	// The place is the animal's from the start of the descent: no walker can take it any more, and the
	// animal counts as having walked there (so step back and the bump rules treat it alike).
	place.SetOccupied(*animal);
	if (AnimalPlaceOccupant* occupant = animal->PlaceOccupant())
		occupant->SettleOnPlace(place);
}

void UFOAnimalPicker::OnSetDown(engine::Ref<Place> target)
{
	AnimalFacade* animal = _animal.Get();
	ShowBeam(false);
	if (animal != nullptr)
		if (Infastructure::ParticleEffect* trail = animal->TrailEffect())
			trail->Play();
	// The place or the animal may have gone during the descent; the event below is raised even
	// then, so that listeners are not left waiting.
	if (Place* place = target.Get(); place != nullptr && animal != nullptr)
		place->SetIsOnPlace();
	OnAnimalFree.Raise();
	// Cleared after the raise, so the reference still holds during the event.
	_animal.Reset();
}

// Both tweens are killed first, so that neither goes on moving an animal that has been let go. The
// animal returns to its old parent, and no place is touched.
void UFOAnimalPicker::Drop()
{
	_heightTween.Kill();
	_rotationTween.Kill();
	ShowBeam(false);
	if (AnimalFacade* animal = _animal.Get()) {
		engine::GameObject* parent = _animalParent.Get();
		animal->transform().SetParent(parent != nullptr ? &parent->transform() : nullptr, true);
	}
	_animal.Reset();
}

void UFOAnimalPicker::ShowBeam(bool show)
{
	if (engine::GameObject* beam = _beam.Get())
		beam->SetActive(show);
	// Hiding the beam also stops the pick particles, but showing it does not start them;
	// PickAnimal does that itself.
	if (!show)
		if (engine::ParticleSystem* particles = _pickParticle.Get())
			particles->Stop();
}

}
