/*
 * Subscribes to the engine button on the same object and turns each click into a fire-and-forget
 * request to the injected popup service, so Construct must run before the first click.
 */
#include "framework/Popup/ShowPopupButton.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/Popup/IPopupService.h"

namespace Kestrane::Infastructure {

void ShowPopupButton::Construct(IPopupService& popupService) { _popupService = &popupService; }

void ShowPopupButton::InjectDependencies(engine::DiContainer& container) { container.Invoke(this, &ShowPopupButton::Construct); }

void ShowPopupButton::OpenPopup() { _popupService->ShowPopupAsync(popup, PopupShow::SHOW_OVER, {}).Forget(); }

void ShowPopupButton::Awake()
{
	_button = gameObject().TryGetComponent<engine::Button>();
	if (engine::Button* button = _button.Get())
		_listener = button->OnClick.Add([this] { OpenPopup(); });
}

// Removes the click listener, which captures `this`; left on a surviving button it would call into
// a destroyed component.
void ShowPopupButton::OnDestroy()
{
	if (engine::Button* button = _button.Get())
		button->OnClick.Remove(_listener);
}

}
