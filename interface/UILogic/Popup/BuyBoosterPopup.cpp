/*
 * Fills a popup for one booster and funnels the purchase events of its offer buttons into a single
 * event. Offers are added after the popup is built, and SetIndex must follow, because it hands the
 * booster only to the offers present at that moment. The subscriptions are made in Awake or by a
 * later AddOffers, and OnDestroy removes them.
 */
#include "interface/UILogic/Popup/BuyBoosterPopup.h"

#include "interface/UILogic/Buttons/BuyBoosterButton.h"
#include "framework/Data/BoosterDataGroup.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"

#include <string>

namespace Kestrane::GameLogic {

BuyBoosterPopup::BuyBoosterPopup(Parts parts) : _parts(std::move(parts)) {}

void BuyBoosterPopup::Constrcut(BoosterDataGroup& boosterDataGroup) { _boosterDataGroup = &boosterDataGroup; }

void BuyBoosterPopup::InjectDependencies(engine::DiContainer& container)
{
	Popup::InjectDependencies(container);
	container.Invoke(this, &BuyBoosterPopup::Constrcut);
}

void BuyBoosterPopup::AddOffers(const std::vector<BuyBoosterButton*>& offers)
{
	for (BuyBoosterButton* offer : offers) {
		_parts.buyBoosterButtons.push_back(offer);
		// Before Awake an offer is only stored, because Awake subscribes to the whole list;
		// subscribing here as well would report one purchase twice.
		if (_relaying && offer != nullptr)
			offer->OnBought.Add(this, &BuyBoosterPopup::OnBoughtHandler);
	}
}

void BuyBoosterPopup::Awake()
{
	Popup::Awake();
	for (BuyBoosterButton* offer : _parts.buyBoosterButtons)
		if (offer != nullptr)
			offer->OnBought.Add(this, &BuyBoosterPopup::OnBoughtHandler);
	_relaying = true;
}

void BuyBoosterPopup::OnDestroy()
{
	Popup::OnDestroy();
	for (BuyBoosterButton* offer : _parts.buyBoosterButtons)
		if (offer != nullptr)
			offer->OnBought.Remove(this, &BuyBoosterPopup::OnBoughtHandler);
}

void BuyBoosterPopup::SetIndex(int index)
{
	// The range test must come before the record is read. With four records, -1 and 4 are logged
	// and leave the popup as it was.
	if (_boosterDataGroup == nullptr || index < 0 || index >= static_cast<int>(_boosterDataGroup->size()) ||
		_boosterDataGroup->records()[static_cast<std::size_t>(index)] == nullptr) {
		engine::Log::Error("The booster purchase popup has no booster record " + std::to_string(index));
		return;
	}
	const BoosterData& record = *_boosterDataGroup->records()[static_cast<std::size_t>(index)];
	for (BuyBoosterButton* offer : _parts.buyBoosterButtons)
		if (offer != nullptr)
			offer->SetBooster(record, index);
	ShowBoosterIcon(_parts.boosterIcons, index);
	if (_parts.nameText != nullptr)
		_parts.nameText->SetText(record.id);
	if (_parts.descriptionText != nullptr)
		_parts.descriptionText->SetText(record.description);
}

void ShowBoosterIcon(const std::vector<engine::GameObject*>& icons, int index)
{
	for (std::size_t i = 0; i < icons.size(); ++i) {
		// At most one icon matches: for index 2 only the third is turned on, and an index past the
		// end hides them all.
		const bool shown = static_cast<int>(i) == index;
		engine::Log::Info(shown ? "True" : "False");
		if (icons[i] != nullptr)
			icons[i]->SetActive(shown);
	}
}

}
