/*
 * Writes the belt's remaining animal count into a label each time the controller raises
 * OnCountUpdated, listening only while enabled.
 */
#include "gameplay/Conveyer/ConveyerCountText.h"

#include "gameplay/Conveyer/ConveyerController.h"

#include "engine/ui/Text.h"

#include <string>

namespace Kestrane::GameLogic {

ConveyerCountText::ConveyerCountText(ConveyerController* conveyerController, engine::Text* text)
	: _conveyerController(conveyerController), _text(text)
{
}

// Subscribing does not refresh the text, so the label changes at the next raise.
void ConveyerCountText::OnEnable()
{
	if (ConveyerController* controller = _conveyerController.Get())
		controller->OnCountUpdated.Add(this, &ConveyerCountText::OnCountUpdatedHandler);
}

void ConveyerCountText::OnDisable()
{
	if (ConveyerController* controller = _conveyerController.Get())
		controller->OnCountUpdated.Remove(this, &ConveyerCountText::OnCountUpdatedHandler);
}

// Either reference may be gone by now; the event is then ignored.
void ConveyerCountText::OnCountUpdatedHandler()
{
	const ConveyerController* controller = _conveyerController.Get();
	if (engine::Text* text = _text.Get(); controller != nullptr && text != nullptr)
		text->SetText(std::to_string(controller->LeftAnimals()));
}

}
