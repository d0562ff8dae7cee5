#pragma once
#include "gameplay/Bubble/Bubble.h"
#include "gameplay/Data/Bubble/BusBubleDataSO.h"

#include <memory>

namespace Kestrane::GameLogic {

class PlaceIdentifierHolder;

/// The bubble over a bus: the icon of the identity it takes, shown while it waits and boards.
class BusBubble final : public Bubble {
public:
	BusBubble(engine::MeshRenderer* icon, BubbleAnimator* bubble, std::shared_ptr<const BusBubleDataSO> data,
		PlaceIdentifierHolder* placeIdentifierHolder);

	using Bubble::SetSprite;
	void SetSprite(const PlaceIdentifier& placeIdentifier);

protected:
	void Start() override;

private:
	std::shared_ptr<const BusBubleDataSO> _data;
	PlaceIdentifierHolder* _placeIdentifierHolder;
};

}
