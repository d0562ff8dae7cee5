/*
 * Builds the popup shown when the hearts have run out, with a countdown text and two ways to
 * refill. The lambda creates the timer text first because the popup takes it in its constructor,
 * and then the refill and close buttons, which all take the popup's address. The coin offer also
 * gets a label component for its price.
 */
#include "content/Popups/OutOfLivesPopupTemplate.h"

#include "content/Popups/PopupFrame.h"
#include "content/Popups/RefillPriceLabel.h"
#include "content/Popups/WidgetViews.h"
#include "content/Visuals/IconNames.h"
#include "framework/Popup/CloseCurrentPopupButton.h"
#include "interface/UILogic/Buttons/RefillButton.h"
#include "interface/UILogic/Popup/OutOfLivesPopup.h"

#include "engine/Catalogue.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Kestrane::Content {

namespace {

using engine::Color;

// The ad flag picks the name, side, colour and content. The ad offer returns early with a fixed
// caption, so only the coin offer reaches the price, the coin picture and RefillPriceLabel.
void AddRefillButton(engine::GameObject& panel, GameLogic::OutOfLivesPopup& popup, bool ads)
{
	const std::string name = ads ? "RefillAdsButton" : "RefillCoinsButton";
	engine::GameObject& button = AddUiChild(panel, name, {340.0F, 150.0F}, {ads ? -190.0F : 190.0F, -170.0F});
	AddPanel(button, ads ? Color::Hex(0x3D8BFD) : Color::Hex(0x6CC24A));
	button.AddComponent<engine::Button>();
	button.AddComponent<GameLogic::RefillButton>(ads, &popup);
	if (ads) {
		AddText(button, "Label", {320.0F, 130.0F}, {0.0F, 0.0F}, 50.0F, Color::Hex(0xFFFFFF), "Watch ad");
		return;
	}
	// The price box ends at x 40 and the coin begins at 48, so a wider price would run into the
	// picture. The text is left empty here and passed to RefillPriceLabel.
	engine::Text& price = AddText(button, "Price", {170.0F, 110.0F}, {-45.0F, 0.0F}, 60.0F, Color::Hex(0xFFFFFF));
	AddIcon(button, "CoinIcon", Icons::Coin, {84.0F, 84.0F}, {90.0F, 2.0F});
	button.AddComponent<RefillPriceLabel>(&price);
}

engine::Template OutOfLivesPopupTemplate()
{
	return engine::Template{"PopupOutOfLives", [](engine::GameObject& root) {
		PopupFrameOptions frame;
		frame.title = "Out of lives";
		frame.panelSize = {860.0F, 700.0F};
		engine::GameObject& panel = BuildPopupFrame(root, frame);
		AddIcon(panel, "Heart", Icons::Heart, {200.0F, 200.0F}, {-150.0F, 90.0F});
		// Centred on the heart's x and 6 units higher, so the gain reads as written on the heart.
		AddText(panel, "HeartGain", {200.0F, 120.0F}, {-150.0F, 96.0F}, 72.0F, Color::Hex(0xFFFFFF), "+1");
		engine::Text& timer = AddText(panel, "Timer", {360.0F, 120.0F}, {130.0F, 90.0F}, 72.0F, Color::Hex(0x5A3A1E));
		auto& popup = root.AddComponent<GameLogic::OutOfLivesPopup>(&timer);
		AddRefillButton(panel, popup, true);
		AddRefillButton(panel, popup, false);
		// Neither offer may be payable; the player can always walk away.
		engine::GameObject& close = AddUiChild(panel, "CloseButton", {110.0F, 110.0F}, {-350.0F, 270.0F});
		auto& closeImage = close.AddComponent<engine::Image>();
		closeImage.SetSprite(engine::Sprite{Icons::Close});
		closeImage.SetPreserveAspect(true);
		close.AddComponent<engine::Button>();
		close.AddComponent<Infastructure::CloseCurrentPopupButton>(&popup);
	}};
}

}

void RegisterOutOfLivesPopupTemplate(engine::Catalogue& catalogue)
{
	catalogue.Register("Popups/PopupOutOfLives", OutOfLivesPopupTemplate());
}

}
