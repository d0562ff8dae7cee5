#pragma once
#include "framework/Popup/Popup.h"

#include "engine/Event.h"
#include "engine/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class Text;
}

namespace Kestrane {
class BoosterDataGroup;
}

namespace Kestrane::GameLogic {

class BuyBoosterButton;

/// The purchase popup of one booster (PopupBoosters): its name, description and icon from its record,
/// and offers for coins and for an advertisement. A purchase is passed on as OnBuyed with the number
/// of boosters granted.
class BuyBoosterPopup final : public Infastructure::Popup {
public:
	struct Parts {
		std::vector<BuyBoosterButton*> buyBoosterButtons;
		engine::Text* nameText = nullptr;
		engine::Text* descriptionText = nullptr;
		/// One per booster index, in index order.
		std::vector<engine::GameObject*> boosterIcons;
	};

	BuyBoosterPopup() = default;
	explicit BuyBoosterPopup(Parts parts);

	void Constrcut(BoosterDataGroup& boosterDataGroup);
	void InjectDependencies(engine::DiContainer& container) override;

	/// The template's offers, made after the popup because each names it.
	void AddOffers(const std::vector<BuyBoosterButton*>& offers);
	void SetIndex(int index);

	engine::Event<int> OnBuyed;

protected:
	void Awake() override;
	void OnDestroy() override;

private:
	void OnBoughtHandler(int count) { OnBuyed.Raise(count); }

	Parts _parts;
	BoosterDataGroup* _boosterDataGroup = nullptr;
	bool _relaying = false;
};

/// Shows booster `index`'s icon among `icons` (one per index) and hides the others; logs each choice.
void ShowBoosterIcon(const std::vector<engine::GameObject*>& icons, int index);

}
