/*
 * Ties the component to the engine button on its object: OnEnable subscribes ClickLogicInvoke,
 * OnDisable removes it, and _listening records which of the two ran last. Sound is optional, as
 * the audio service is stored only when the container resolves it.
 */
#include "framework/Popup/ButtonWraper.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/Audio/AudioService.h"
#include "framework/Audio/SoundKeys.h"

namespace Kestrane::Infastructure {

void ButtonWraper::Construct(Audio::AudioService& audioService)
{
	_audioService = &audioService;
}

void ButtonWraper::InjectDependencies(engine::DiContainer& container)
{
	if (auto* audioService = container.TryResolve<Audio::AudioService>())
		Construct(*audioService);
}

void ButtonWraper::ClickLogicInvoke()
{
	if (_audioService != nullptr)
		_audioService->Play(Audio::SoundKeys::BUTTON_PRESS);
	OnClickHandler();
	OnClicked.Raise();
}

void ButtonWraper::Awake()
{
	_button = gameObject().TryGetComponent<engine::Button>();
}

void ButtonWraper::OnEnable()
{
	// Looks again in case Awake found no button on the object yet.
	if (!_button)
		_button = gameObject().TryGetComponent<engine::Button>();
	// Without the _listening check a second subscription would run ClickLogicInvoke twice per
	// press.
	if (engine::Button* button = _button.Get(); button != nullptr && !_listening) {
		button->OnClick.Add(this, &ButtonWraper::ClickLogicInvoke);
		_listening = true;
	}
}

void ButtonWraper::OnDisable()
{
	if (engine::Button* button = _button.Get(); button != nullptr && _listening)
		button->OnClick.Remove(this, &ButtonWraper::ClickLogicInvoke);
	_listening = false;
}

}
