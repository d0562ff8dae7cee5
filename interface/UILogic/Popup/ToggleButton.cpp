/*
 * Flips an on/off state and shows one of two paired sets of views for it. Awake hooks the button's
 * click to the parameterless ChangeState, which passes the negated state to the other overload;
 * that one stores it, switches the views and tells the listeners. OnDestroy undoes the hook.
 */
#include "interface/UILogic/Popup/ToggleButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Kestrane::GameLogic {

namespace {

template <class T>
void ShowIf(const engine::Ref<T>& part, bool shown)
{
	if (T* view = part.Get())
		view->gameObject().SetActive(shown);
}

}

ToggleButton::ToggleButton(const Parts& parts)
	: button(parts.button),
	  activeState(parts.activeState),
	  inactiveState(parts.inactiveState),
	  activeIcon(parts.activeIcon),
	  inActiveIcon(parts.inActiveIcon)
{
}

void ToggleButton::ChangeState(bool state)
{
	_isActive = state;
	ShowIf(activeState, state);
	ShowIf(activeIcon, state);
	ShowIf(inactiveState, !state);
	ShowIf(inActiveIcon, !state);
	// Raised last, so a listener that calls IsActive or looks at the views finds the new state.
	OnStateChanged.Raise(state);
}

void ToggleButton::ChangeState() { ChangeState(!_isActive); }

void ToggleButton::Awake()
{
	// _listening keeps a repeated Awake from adding the handler twice.
	if (engine::Button* clicked = button.Get(); clicked != nullptr && !_listening) {
		clicked->OnClick.Add(this, &ToggleButton::OnButtonClicked);
		_listening = true;
	}
}

void ToggleButton::OnDestroy()
{
	if (engine::Button* clicked = button.Get(); clicked != nullptr && _listening)
		clicked->OnClick.Remove(this, &ToggleButton::OnButtonClicked);
	_listening = false;
}

}
