#pragma once
#include "framework/Popup/Popup.h"

#include <vector>

namespace engine {
class GameObject;
class Text;
}

namespace Kestrane {
class BoosterDataGroup;
}

namespace Kestrane::GameLogic {

/// The announcement of a booster that has just opened (PopupOpenBoosters): its name, description and icon.
class OpenBoosterPopup final : public Infastructure::Popup {
public:
	struct Parts {
		engine::Text* nameText = nullptr;
		engine::Text* descriptionText = nullptr;
		/// One per booster index, in index order.
		std::vector<engine::GameObject*> boosterIcons;
	};

	OpenBoosterPopup() = default;
	explicit OpenBoosterPopup(Parts parts);

	void Constrcut(BoosterDataGroup& boosterDataGroup);
	void InjectDependencies(engine::DiContainer& container) override;

	void SetIndex(int index);

private:
	Parts _parts;
	BoosterDataGroup* _boosterDataGroup = nullptr;
};

}
