/*
 * Builds the two booster popups, one that offers a booster for an ad or coins and one that
 * announces a new booster. Each template holds a lambda that fills the root object it is handed:
 * the frame first, then the shared booster card, then the popup component, then the buttons that
 * need the popup's address. The helpers return the texts, icons and buttons they make, so that the
 * lambdas can pass them on to the popup components.
 */
#include "content/Popups/BoosterPopupTemplates.h"

#include "content/Popups/PopupFrame.h"
#include "content/Popups/WidgetViews.h"
#include "content/Visuals/IconNames.h"
#include "interface/UILogic/Buttons/BuyBoosterButton.h"
#include "interface/UILogic/Popup/BuyBoosterPopup.h"
#include "interface/UILogic/Popup/OpenBoosterPopup.h"
#include "framework/Popup/CloseCurrentPopupButton.h"

#include "engine/Catalogue.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace Kestrane::Content {

namespace {

using engine::Color;

// The position in this array is the booster index a picture stands for, so a new booster's icon
// must go at its own index.
const char* const BoosterIcons[] = {Icons::BoosterStepBack, Icons::BoosterExtraPlace, Icons::BoosterFlyingSaucer};

// The booster's picture (one icon per booster index, the right one shown), its name and description.
struct BoosterCard {
	engine::Text* name = nullptr;
	engine::Text* description = nullptr;
	std::vector<engine::GameObject*> icons;
};

// All the icons are stacked on one spot, since only one is meant to show. The texts hang off
// iconY: at 120 the name sits at 290 and the description at -50.
BoosterCard AddBoosterCard(engine::GameObject& panel, float iconY)
{
	BoosterCard card;
	for (const char* icon : BoosterIcons)
		card.icons.push_back(&AddIcon(panel, std::string("Icon_") + icon, icon, {220.0F, 220.0F}, {0.0F, iconY}));
	card.name = &AddText(panel, "Name", {760.0F, 90.0F}, {0.0F, iconY + 170.0F}, 64.0F, InkBrown);
	card.description = &AddText(panel, "Description", {760.0F, 140.0F}, {0.0F, iconY - 170.0F}, 42.0F, InkBrown);
	return card;
}

// The button component keeps the popup's address, so the popup must already be on the root when
// this is called.
void AddCloseButton(engine::GameObject& panel, Infastructure::Popup& popup, engine::Vector2 at)
{
	engine::GameObject& close = AddUiChild(panel, "CloseButton", {110.0F, 110.0F}, at);
	auto& image = close.AddComponent<engine::Image>();
	image.SetSprite(engine::Sprite{Icons::Close});
	image.SetPreserveAspect(true);
	close.AddComponent<engine::Button>();
	close.AddComponent<Infastructure::CloseCurrentPopupButton>(&popup);
}

// The two offers mirror each other around the panel's centre: 340 wide at -190 and 190, they leave
// a gap of 40. Only the coin offer has a price text; for the ad offer parts.price stays as Parts
// initialises it.
GameLogic::BuyBoosterButton* AddOffer(engine::GameObject& panel, Infastructure::Popup& popup, bool ads)
{
	engine::GameObject& offer = AddButtonView(panel, ads ? "BuyAdsButton" : "BuyCoinsButton", {340.0F, 170.0F},
		{ads ? -190.0F : 190.0F, -250.0F}, ads ? ButtonBlue : ButtonGreen, "");
	GameLogic::BuyBoosterButton::Parts parts;
	parts.popup = &popup;
	parts.isAds = ads;
	// What the offer gives stands over what it costs.
	parts.count = &AddText(offer, "Count", {200.0F, 80.0F}, {0.0F, 34.0F}, 60.0F, White);
	if (ads) {
		AddText(offer, "Caption", {300.0F, 70.0F}, {0.0F, -40.0F}, 44.0F, White, "Watch ad");
	} else {
		AddIcon(offer, "CoinIcon", Icons::Coin, {64.0F, 64.0F}, {-60.0F, -40.0F});
		parts.price = &AddText(offer, "Price", {180.0F, 70.0F}, {40.0F, -40.0F}, 48.0F, White);
	}
	return &offer.AddComponent<GameLogic::BuyBoosterButton>(parts);
}

engine::Template BuyBoosterPopupTemplate()
{
	return engine::Template{"PopupBoosters", [](engine::GameObject& root) {
		PopupFrameOptions frame;
		frame.panelSize = {880.0F, 900.0F};
		engine::GameObject& panel = BuildPopupFrame(root, frame);
		const BoosterCard card = AddBoosterCard(panel, 120.0F);
		// The popup component goes on first so the offers can name it; its parts are filled below.
		GameLogic::BuyBoosterPopup::Parts parts;
		parts.nameText = card.name;
		parts.descriptionText = card.description;
		parts.boosterIcons = card.icons;
		auto& popup = root.AddComponent<GameLogic::BuyBoosterPopup>(parts);
		// The popup and its offers refer to each other, so the offers are passed in after
		// construction. A braced list is evaluated left to right, which creates the ad offer
		// before the coin offer.
		popup.AddOffers({AddOffer(panel, popup, true), AddOffer(panel, popup, false)});
		// In the 880 x 900 panel this 110-unit button ends 25 units short of the left and top
		// edges.
		AddCloseButton(panel, popup, {-360.0F, 370.0F});
	}};
}

// Nothing here needs the popup before its parts are known, so the component gets them complete;
// only the OK button is added afterwards, because it takes the popup's address.
engine::Template OpenBoosterPopupTemplate()
{
	return engine::Template{"PopupOpenBoosters", [](engine::GameObject& root) {
		PopupFrameOptions frame;
		frame.title = "New booster!";
		frame.panelSize = {880.0F, 820.0F};
		engine::GameObject& panel = BuildPopupFrame(root, frame);
		const BoosterCard card = AddBoosterCard(panel, 60.0F);
		GameLogic::OpenBoosterPopup::Parts parts;
		parts.nameText = card.name;
		parts.descriptionText = card.description;
		parts.boosterIcons = card.icons;
		auto& popup = root.AddComponent<GameLogic::OpenBoosterPopup>(parts);
		engine::GameObject& ok = AddButtonView(panel, "OkButton", {340.0F, 150.0F}, {0.0F, -300.0F}, ButtonGreen, "OK");
		ok.AddComponent<Infastructure::CloseCurrentPopupButton>(&popup);
	}};
}

}

void RegisterBoosterPopupTemplates(engine::Catalogue& catalogue)
{
	// The part of the key after "Popups/" repeats the template's own name; keep the two in step
	// when renaming.
	catalogue.Register("Popups/PopupBoosters", BuyBoosterPopupTemplate());
	catalogue.Register("Popups/PopupOpenBoosters", OpenBoosterPopupTemplate());
}

}
