/*
 * Keeps an on/off state and enables the linked graphic to match it. OnValueChanged is raised only
 * when SetIsOn or a click really changes the state, after the graphic is updated.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool value)
{
	if (value == _isOn)
		return;
	SetIsOnWithoutNotify(value);
	OnValueChanged.Raise(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value)
{
	_isOn = value;
	UpdateGraphic();
}

void Toggle::SetGraphic(Graphic* graphic)
{
	_graphic = graphic;
	UpdateGraphic();
}

void Toggle::OnPointerClick()
{
	SetIsOn(!_isOn);
}

void Toggle::UpdateGraphic()
{
	if (Graphic* graphic = _graphic.Get())
		graphic->SetEnabled(_isOn);
}

}
