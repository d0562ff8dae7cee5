/*
 * Handles taps on an animal and switches between two outcomes. OnClick drops taps while the
 * handler is disabled or its object inactive, then vibrates and logs; the mode flag decides
 * whether the normal click event and sound follow or the animal is offered as the UFO's choice.
 * The services come by injection, which must precede the first accepted tap because the vibration
 * call has no null test.
 */
#include "gameplay/Animal/AnimalClickHandler.h"

#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/PlaceIdentifier/PlaceIdentifierHolder.h"
#include "framework/Audio/AudioService.h"
#include "framework/Infrastracture/Pools/ParticleEffect.h"

#include "engine/render/ParticleSystem.h"
#include "framework/SDK/Vibration/IVibroService.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace Kestrane::GameLogic {

AnimalClickHandler::AnimalClickHandler(AnimalFacade* facade, engine::BoxCollider* clickCollider)
	: _facade(facade), _clickCollider(clickCollider)
{
}

void AnimalClickHandler::Constrcut(Infastructure::IVibroService& vibroService, Audio::AudioService& audioService)
{
	_vibroService = &vibroService;
	_audioService = engine::Ref<Audio::AudioService>(&audioService);
}

void AnimalClickHandler::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &AnimalClickHandler::Constrcut);
}

std::string AnimalClickHandler::AnimalName() const
{
	// The handler sits below the animal's root, so the parent carries the readable name; without a
	// parent its own name is used.
	const engine::Transform* above = transform().parent();
	return above != nullptr ? above->gameObject().name() : gameObject().name();
}

void AnimalClickHandler::OnClick()
{
	// An inactive animal (one a belt keeps out of its window) is out of sight and takes no tap: its movement
	// does not run while it is inactive, so it would hold a place it never walks to.
	if (!_enable || !gameObject().activeInHierarchy())
		return;
	(void)_vibroService->TryVibrate();
	engine::Log::Info(AnimalName() + " Clicked");
	if (!_ufoBoosterMode) {
		_onClicked.Raise(*this);
		PlayAnimalClickSound();
		return;
	}
	engine::Log::Info("UFO Chose: " + gameObject().name());
	// The event passes a reference, so a handler without a facade cannot announce a choice.
	if (_facade != nullptr)
		OnChosenForUFO.Raise(*_facade);
}

void AnimalClickHandler::EnableUFOMode()
{
	if (_facade != nullptr && _facade->TrailEffect() != nullptr)
		_facade->TrailEffect()->Stop();
	// The flag changes even when there is no trail effect to stop.
	_ufoBoosterMode = true;
}

void AnimalClickHandler::EnableNormalMode()
{
	if (_facade != nullptr && _facade->TrailEffect() != nullptr)
		_facade->TrailEffect()->Play();
	_ufoBoosterMode = false;
}

void AnimalClickHandler::PlayAnimalClickSound()
{
	Audio::AudioService* audio = _audioService.Get();
	if (audio == nullptr || _facade == nullptr || _facade->PlaceIdentifierHolder() == nullptr)
		return;
	// There is no default case: a kind not listed here stays silent.
	switch (_facade->PlaceIdentifierHolder()->PlaceIdentifier().TypeIdentifier) {
	case TypeIdentifier::Cow: audio->Play("cow_1"); break;
	case TypeIdentifier::Pig: audio->Play("pig_1"); break;
	case TypeIdentifier::Lamb: audio->Play("sheep_1"); break;
	case TypeIdentifier::Chicken: audio->Play("chicken_1"); break;
	case TypeIdentifier::Horse: audio->Play("horse_1"); break;
	}
}

// The collider's enabled flag is the sole store of this state, and it is inverted: stopped means
// disabled. Without a collider this reads false and the setter does nothing. OnClick does not
// consult it, so a direct call still goes through; Disable is the switch that blocks those.
bool AnimalClickHandler::StopHandleClick() const { return _clickCollider != nullptr && !_clickCollider->enabled(); }

void AnimalClickHandler::SetStopHandleClick(bool stop)
{
	if (_clickCollider != nullptr)
		_clickCollider->SetEnabled(!stop);
}

}
