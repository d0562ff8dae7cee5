/*
 * Writes the lost level's number into the popup and plays a sound of its own on showing and on
 * closing, before the base popup does its work.
 */
#include "interface/UILogic/Popup/LevelFailedPopup.h"

#include "framework/Audio/SoundKeys.h"
#include "framework/Infrastracture/ILevelIndexChanger.h"

#include "engine/ui/Text.h"

#include <string>

namespace Kestrane::GameLogic {

LevelFailedPopup::LevelFailedPopup(engine::Text* number) : numberText(number) {}

void LevelFailedPopup::Init(Infastructure::ILevelIndexChanger& levelIndexChanger)
{
	_levelIndexChanger = &levelIndexChanger;
	// Level() counts from zero, so 4 is shown as 5.
	if (engine::Text* text = numberText.Get())
		text->SetText(std::to_string(levelIndexChanger.Level() + 1));
}

void LevelFailedPopup::Show(const Infastructure::PopupData& inData)
{
	PlaySound(Audio::SoundKeys::LOSE);
	Popup::Show(inData);
}

void LevelFailedPopup::Close()
{
	PlaySound(Audio::SoundKeys::CLOSE_POPUP);
	Popup::Close();
}

}
