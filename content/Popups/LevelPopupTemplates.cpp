/*
 * Builds the three popups about losing or leaving a level: the revive offer, the failed level and
 * the question before leaving. Each template's lambda lays out a frame on the root it is given and
 * then adds the popup component and its buttons. The order differs between them, because some
 * popups take their buttons in the constructor while a close button needs the finished popup.
 * AddHeartCost is shared by the two popups that show the loss of a heart.
 */
#include "content/Popups/LevelPopupTemplates.h"

#include "content/Popups/OutcomeIcons.h"
#include "content/Popups/PopupFrame.h"
#include "content/Popups/WidgetViews.h"
#include "framework/Popup/CloseCurrentPopupButton.h"
#include "interface/UILogic/Buttons/GiveUpButton.h"
#include "interface/UILogic/Buttons/GoToLobbyButton.h"
#include "interface/UILogic/Buttons/ReviveButton.h"
#include "interface/UILogic/Popup/ConfirmExitGameFieldPopup.h"
#include "interface/UILogic/Popup/LevelFailedPopup.h"
#include "interface/UILogic/Popup/RevivePopup.h"

#include "engine/Catalogue.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

#include <vector>

namespace Kestrane::Content {

namespace {

using engine::Color;

// The heart a lost or left level costs: the heart picture with "-1" beside it, named "HeartLost".
void AddHeartCost(engine::GameObject& panel, engine::Vector2 at)
{
	// The heart covers x from -115 to -5 and the count starts at -5, so the two meet without
	// overlapping. Widening either one means moving the other.
	engine::GameObject& cost = AddUiChild(panel, "HeartLost", {280.0F, 120.0F}, at);
	AddIcon(cost, "HeartIcon", Icons::Heart, {110.0F, 110.0F}, {-60.0F, 0.0F});
	engine::Text& count = AddText(cost, "Count", {150.0F, 120.0F}, {70.0F, 0.0F}, 84.0F, ButtonRed, "-1");
	count.SetEffect(engine::TextEffect::Outline, Color::White(), 3.0F);
}

// The revive popup's constructor takes the give-up button and both offers, so all three buttons
// are built before it.
engine::Template RevivePopupTemplate()
{
	return engine::Template{"PopupKeepPlaying", [](engine::GameObject& root) {
		PopupFrameOptions frame;
		frame.title = "Keep playing?";
		frame.panelSize = {880.0F, 900.0F};
		engine::GameObject& panel = BuildPopupFrame(root, frame);
		AddText(panel, "Offer", {760.0F, 120.0F}, {0.0F, 200.0F}, 48.0F, InkBrown, "Open two more places");
		// The offers find their popup above them when they wake.
		engine::GameObject& coins = AddButtonView(panel, "ReviveCoinsButton", {360.0F, 170.0F}, {190.0F, 0.0F}, ButtonGreen, "");
		AddIcon(coins, "CoinIcon", CoinIcon, {90.0F, 90.0F}, {-100.0F, 0.0F});
		// The "0" is only the starting text; the label is handed to the coin offer's ReviveButton.
		engine::Text& price = AddText(coins, "Price", {200.0F, 100.0F}, {50.0F, 0.0F}, 60.0F, White, "0");
		// The first argument tells the coin offer (false) from the ad offer (true). The popup
		// argument is null because the popup does not exist yet at this point.
		auto& coinOffer = coins.AddComponent<GameLogic::ReviveButton>(false, nullptr, &price);

		engine::GameObject& ads = AddButtonView(panel, "ReviveAdsButton", {360.0F, 170.0F}, {-190.0F, 0.0F}, ButtonBlue, "Watch ad");
		// An ad has no price, so there is no text to pass.
		auto& adOffer = ads.AddComponent<GameLogic::ReviveButton>(true, nullptr, nullptr);

		engine::GameObject& giveUp = AddButtonView(panel, "GiveUpButton", {420.0F, 130.0F}, {0.0F, -260.0F}, ButtonRed, "Give up");
		auto& giveUpButton = giveUp.AddComponent<GameLogic::GiveUpButton>();
		root.AddComponent<GameLogic::RevivePopup>(&giveUpButton, std::vector<GameLogic::ReviveButton*>{&coinOffer, &adOffer});
	}};
}

// The rows are packed tightly: the level number spans y from -40 to 120, the heart cost from -160
// to -40, and the Home button begins at -170. A taller row needs a taller panel or new positions.
engine::Template LosePopupTemplate()
{
	return engine::Template{"PopupLose", [](engine::GameObject& root) {
		PopupFrameOptions frame;
		frame.title = "Level failed";
		frame.panelSize = {860.0F, 760.0F};
		engine::GameObject& panel = BuildPopupFrame(root, frame);
		AddText(panel, "LevelCaption", {400.0F, 90.0F}, {0.0F, 150.0F}, 52.0F, InkBrown, "Level");
		// Left empty on purpose in the template; LevelFailedPopup receives this text, while the
		// "Level" caption above it stays fixed.
		engine::Text& number = AddText(panel, "LevelNumber", {400.0F, 160.0F}, {0.0F, 40.0F}, 130.0F, ButtonRed, "");
		AddHeartCost(panel, {0.0F, -100.0F});
		root.AddComponent<GameLogic::LevelFailedPopup>(&number);
		// The heart was spent when the level was lost; this way out costs nothing more.
		engine::GameObject& home = AddButtonView(panel, "GoToLobbyButton", {420.0F, 140.0F}, {0.0F, -240.0F}, ButtonGreen, "Home");
		home.AddComponent<GameLogic::GoToLobbyButton>();
	}};
}

// The two answers are wired in opposite directions: the popup is given the confirm button, whereas
// the No button is given the popup. That fixes the order as confirm button, popup, No button.
engine::Template AreYouSurePopupTemplate()
{
	return engine::Template{"PopupAreYouSure", [](engine::GameObject& root) {
		PopupFrameOptions frame;
		frame.title = "Leave the level?";
		frame.panelSize = {860.0F, 640.0F};
		engine::GameObject& panel = BuildPopupFrame(root, frame);
		AddText(panel, "Warning", {760.0F, 90.0F}, {0.0F, 130.0F}, 46.0F, InkBrown, "You will lose a heart");
		AddHeartCost(panel, {0.0F, 20.0F});
		engine::GameObject& yes = AddButtonView(panel, "ConfirmButton", {340.0F, 140.0F}, {-190.0F, -160.0F}, ButtonRed, "Leave");
		// Leaving uses the same GiveUpButton component as the revive popup, so a change to that
		// component affects both popups.
		auto& confirm = yes.AddComponent<GameLogic::GiveUpButton>();
		auto& popup = root.AddComponent<GameLogic::ConfirmExitGameFieldPopup>(&confirm);
		engine::GameObject& no = AddButtonView(panel, "NoButton", {340.0F, 140.0F}, {190.0F, -160.0F}, ButtonGreen, "No");
		no.AddComponent<Infastructure::CloseCurrentPopupButton>(&popup);
	}};
}

}

void RegisterLevelPopupTemplates(engine::Catalogue& catalogue)
{
	catalogue.Register("Popups/PopupKeepPlaying", RevivePopupTemplate());
	catalogue.Register("Popups/PopupLose", LosePopupTemplate());
	catalogue.Register("Popups/PopupAreYouSure", AreYouSurePopupTemplate());
}

}
