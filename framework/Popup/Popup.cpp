#include "framework/Popup/Popup.h"

#include "engine/Catalogue.h"
#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "framework/Audio/AudioService.h"
#include "framework/Audio/SoundKeys.h"

namespace Kestrane::Infastructure {

Popup::Popup()
{
	isPlaySounds = true;
}

void Popup::Construct(Audio::AudioService& audioService)
{
	_audioService = &audioService;
}

void Popup::InjectDependencies(engine::DiContainer& container)
{
	if (auto* audioService = container.TryResolve<Audio::AudioService>())
		Construct(*audioService);
}

void Popup::Show(const PopupData& inData)
{
	(void)inData;
	engine::Log::Info("Show popup " + ToString(_id));
	if (isPlaySounds)
		PlaySound(Audio::SoundKeys::OPEN_POPUP);
	_temporarilyHidden = false;
	gameObject().SetActive(true);
	OnPopupOpened.Raise(*this);
}

void Popup::Close()
{
	engine::Log::Info("Close popup " + ToString(_id));
	if (isPlaySounds)
		PlaySound(Audio::SoundKeys::CLOSE_POPUP);
	gameObject().SetActive(false);
	// Disposal by a handler only queues the destruction, so DestroyPopup still runs; the check guards
	// against a handler that has ended this popup for good.
	const engine::Ref<Popup> self(this);
	OnPopupClosed.Raise(*this);
	if (self)
		DestroyPopup();
}

void Popup::DestroyPopup()
{
	// An object already queued for destruction still exists until the end of the frame; the second
	// closed event and the release below are harmless for it.
	if (!gameObject().IsAlive()) {
		engine::Log::Error("Failed to destroy the popup because it no longer exists");
		return;
	}
	const engine::Ref<Popup> self(this);
	if (!IsAlive())
		engine::Log::Error("Popup: DestroyPopup : 'this' is null");
	else
		OnPopupClosed.Raise(*this);
	if (!self)
		return;
	engine::Log::Info("Popup: closed : " + ToString(_id));
	ReleasePopupObject(*this);
}

void Popup::UnHide()
{
	_temporarilyHidden = false;
	gameObject().SetActive(true);
	engine::Log::Info("Popup: UnHide : " + ToString(_id));
}

void Popup::TemporarilyHide()
{
	_temporarilyHidden = true;
	gameObject().SetActive(false);
	engine::Log::Info("Popup: Temporarily Hide : " + ToString(_id));
}

void Popup::Init(POPUP id)
{
	_id = id;
}

void Popup::PlaySound(const char* key) const
{
	if (_audioService != nullptr)
		_audioService->Play(key);
}

void ReleasePopupObject(Popup& popup)
{
	engine::GameObject& object = popup.gameObject();
	if (popup.ownedByScene() || !object.IsAlive() || object.IsDestroying())
		return;
	if (!object.runtime().catalogue().ReleaseInstance(object))
		object.runtime().Destroy(object);
}

}
