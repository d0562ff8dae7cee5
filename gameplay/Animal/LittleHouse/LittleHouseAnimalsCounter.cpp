/*
 * Keeps a text label equal to the house's CountLeft. Show runs once at Start and again on each
 * OnCountUpdated event while the component is enabled.
 */
#include "gameplay/Animal/LittleHouse/LittleHouseAnimalsCounter.h"

#include "gameplay/Animal/LittleHouse/LittleHouseController.h"

#include "engine/ui/Text.h"

#include <string>

namespace Kestrane::GameLogic {

LittleHouseAnimalsCounter::LittleHouseAnimalsCounter(LittleHouseController* littleHouseController, engine::Text* text)
	: _littleHouseController(littleHouseController), _text(text)
{
}

// Fills the label at once, since the event only covers later updates.
void LittleHouseAnimalsCounter::Start() { Show(); }

void LittleHouseAnimalsCounter::OnEnable()
{
	if (LittleHouseController* house = _littleHouseController.Get())
		house->OnCountUpdated.Add(this, &LittleHouseAnimalsCounter::Show);
}

void LittleHouseAnimalsCounter::OnDisable()
{
	if (LittleHouseController* house = _littleHouseController.Get())
		house->OnCountUpdated.Remove(this, &LittleHouseAnimalsCounter::Show);
}

void LittleHouseAnimalsCounter::Show()
{
	// Both references are fetched anew on each call; if either is gone, the label is left as it
	// is.
	const LittleHouseController* house = _littleHouseController.Get();
	engine::Text* text = _text.Get();
	if (house != nullptr && text != nullptr)
		text->SetText(std::to_string(house->CountLeft()));
}

}
