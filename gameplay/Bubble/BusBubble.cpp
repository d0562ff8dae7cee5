/*
 * Chooses the bus's icon by looking up a place identity in a data table. Start does this once with
 * the holder's identity.
 */
#include "gameplay/Bubble/BusBubble.h"

#include "gameplay/PlaceIdentifier/PlaceIdentifierHolder.h"

namespace Kestrane::GameLogic {

BusBubble::BusBubble(engine::MeshRenderer* icon, BubbleAnimator* bubble, std::shared_ptr<const BusBubleDataSO> data,
	PlaceIdentifierHolder* placeIdentifierHolder)
	: Bubble(icon, bubble), _data(std::move(data)), _placeIdentifierHolder(placeIdentifierHolder)
{
}

void BusBubble::Start()
{
	if (_placeIdentifierHolder != nullptr)
		SetSprite(_placeIdentifierHolder->PlaceIdentifier());
}

void BusBubble::SetSprite(const PlaceIdentifier& placeIdentifier)
{
	// Without a table the picture is null, which the base class draws as a clear icon.
	Bubble::SetSprite(_data != nullptr ? _data->GetSprite(placeIdentifier) : nullptr);
}

}
