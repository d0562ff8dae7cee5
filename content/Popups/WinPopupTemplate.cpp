/*
 * Builds the win popup's object tree and registers it in the catalogue. The coin counter and the
 * roulette come first, because both claim buttons are constructed with the roulette, and the popup
 * component needs the counter as the place where the coins land. Everything is then collected in a
 * parts struct and moved into the popup on the root, so that component must be added last. The
 * roulette's cells come from the multiplier table in the header, which sets their number, their
 * labels and the width of the strip.
 */
#include "content/Popups/WinPopupTemplate.h"

#include "content/Popups/OutcomeIcons.h"
#include "content/Popups/PopupFrame.h"
#include "content/Popups/WidgetViews.h"
#include "interface/UILogic/Buttons/ClaimAdsButton.h"
#include "interface/UILogic/Buttons/ClaimButton.h"
#include "interface/UILogic/Counters/CoinCounter.h"
#include "interface/UILogic/Popup/CoinsAnimationData.h"
#include "interface/UILogic/Popup/RouletteManager.h"
#include "interface/UILogic/Popup/RouletteMultiplierElement.h"
#include "interface/UILogic/Popup/UiFeatureUnlockSlider.h"
#include "interface/UILogic/Popup/WinPopup.h"

#include "engine/Catalogue.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace Kestrane::Content {

namespace {

using engine::Color;

// The distance between cell centres. The cells themselves are drawn 8 narrower, which leaves a
// gap.
constexpr float CellWidth = 150.0F;
const Color CellColors[] = {Color::Hex(0x6CC24A), Color::Hex(0x3D8BFD), Color::Hex(0xE5484D), Color::Hex(0x3D8BFD),
	Color::Hex(0x6CC24A)};

// %g drops trailing zeros, so 2.0 becomes "x2" and 2.5 would become "x2.5". Longer output would be
// cut to the 15 characters that fit in the buffer.
std::string Times(float multiplier)
{
	char text[16];
	std::snprintf(text, sizeof text, "x%g", static_cast<double>(multiplier));
	return text;
}

GameLogic::RouletteManager& AddRoulette(engine::GameObject& panel)
{
	constexpr int count = static_cast<int>(std::size(RouletteMultipliers));
	engine::GameObject& roulette = AddUiChild(panel, "Roulette", {CellWidth * count, 220.0F}, {0.0F, 170.0F});
	std::vector<GameLogic::RouletteMultiplierElement*> cells;
	for (int i = 0; i < count; ++i) {
		// Centres the strip on the roulette: with five cells the middle index is 2, so the cells
		// stand at x = -300, -150, 0, 150 and 300.
		const float x = (static_cast<float>(i) - (count - 1) * 0.5F) * CellWidth;
		engine::GameObject& cell = AddUiChild(roulette, "Cell" + std::to_string(i), {CellWidth - 8.0F, 110.0F}, {x, -40.0F});
		// The index wraps around, so a longer multiplier table would reuse the colours instead of
		// reading past the array.
		AddPanel(cell, CellColors[i % std::size(CellColors)]).SetRaycastTarget(false);
		AddText(cell, "Label", {CellWidth - 16.0F, 100.0F}, {0.0F, 0.0F}, 52.0F, White, Times(RouletteMultipliers[i]));
		// The same table entry feeds both the label and the element, so the number shown and the
		// number held cannot differ. The list keeps the left-to-right order.
		cells.push_back(&cell.AddComponent<GameLogic::RouletteMultiplierElement>(RouletteMultipliers[i]));
	}
	// Stands at y = 55 with a height of 80, so its lower edge meets the cells' upper edge at y =
	// 15 (-40 plus half of 110).
	engine::GameObject& arrow = AddIcon(roulette, "Arrow", ArrowIcon, {80.0F, 80.0F}, {0.0F, 55.0F});
	return roulette.AddComponent<GameLogic::RouletteManager>(&engine::RectTransform::Ensure(arrow), cells);
}

GameLogic::UiFeatureUnlockSlider& AddFeatureSlider(engine::GameObject& panel)
{
	engine::GameObject& root = AddUiChild(panel, "FeatureSlider", {760.0F, 170.0F}, {0.0F, -400.0F});
	AddText(root, "Caption", {560.0F, 60.0F}, {-90.0F, 55.0F}, 40.0F, InkBrown, "Next feature");
	engine::GameObject& bar = AddUiChild(root, "Bar", {560.0F, 60.0F}, {-90.0F, -20.0F});
	AddPanel(bar, Color::Hex(0xD9C9AE)).SetRaycastTarget(false);
	engine::GameObject& fill = AddUiChild(bar, "Fill", {0.0F, 0.0F});
	engine::RectTransform& fillRect = engine::RectTransform::Ensure(fill);
	// The fill stretches over the bar through its anchors, and the slider drives it from there.
	fillRect.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
	AddPanel(fill, Color::Hex(0xF5A623)).SetRaycastTarget(false);
	auto& slider = bar.AddComponent<engine::Slider>();
	slider.SetFillRect(&fillRect);
	slider.SetInteractable(false);
	GameLogic::UiFeatureUnlockSlider::Parts parts;
	parts.slider = &slider;
	parts.progressText = &AddText(bar, "ProgressText", {300.0F, 60.0F}, {0.0F, 0.0F}, 44.0F, White, "0/0");
	// The three feature icons are stacked on one spot, and the slider component gets all of them
	// through its parts.
	parts.boxIcon = &AddIcon(root, "BoxIcon", FeatureBoxIcon, {150.0F, 150.0F}, {290.0F, 0.0F});
	parts.barnIcon = &AddIcon(root, "BarnIcon", FeatureBarnIcon, {150.0F, 150.0F}, {290.0F, 0.0F});
	parts.conveyorIcon = &AddIcon(root, "ConveyorIcon", FeatureConveyorIcon, {150.0F, 150.0F}, {290.0F, 0.0F});
	return root.AddComponent<GameLogic::UiFeatureUnlockSlider>(parts);
}

// Describes the flight of the claimed coins. The data is shared by pointer and carries a template
// from which the single coins are made.
std::shared_ptr<GameLogic::CoinsAnimationData> CoinFly()
{
	auto data = std::make_shared<GameLogic::CoinsAnimationData>();
	data->Offset = {140.0F, 110.0F};
	data->SpeedToCounter = 1800.0F;
	data->MoveToPositionTime = 0.35F;
	data->CoinsCount = 8;
	data->CoinTemplate = engine::Template{"FlyingCoin", [](engine::GameObject& coin) {
		engine::RectTransform::Ensure(coin).SetSizeDelta({80.0F, 80.0F});
		auto& image = coin.AddComponent<engine::Image>();
		image.SetSprite(engine::Sprite{CoinIcon});
		// A coin in flight must not catch taps meant for the buttons beneath it.
		image.SetRaycastTarget(false);
	}};
	return data;
}

engine::Template WinPopupTemplate()
{
	return engine::Template{"WinPopup", [](engine::GameObject& root) {
		PopupFrameOptions frame;
		frame.title = "Level Complete!";
		frame.panelSize = {900.0F, 1200.0F};
		engine::GameObject& panel = BuildPopupFrame(root, frame);
		GameLogic::CoinCounter& counter = AddCoinCounter(panel, {0.0F, 410.0F});
		GameLogic::RouletteManager& roulette = AddRoulette(panel);

		// The label is left empty because this button has its own caption, count and icon. The
		// count starts at "0" and is handed to the claim component along with the roulette.
		engine::GameObject& adsButton = AddButtonView(panel, "ClaimAdsButton", {560.0F, 170.0F}, {0.0F, -40.0F}, ButtonBlue, "");
		AddText(adsButton, "Caption", {300.0F, 70.0F}, {-110.0F, 30.0F}, 44.0F, White, "Watch ad");
		engine::Text& adsCount = AddText(adsButton, "Count", {200.0F, 80.0F}, {-110.0F, -35.0F}, 60.0F, Color::Hex(0xFFD54A), "0");
		AddIcon(adsButton, "CoinIcon", CoinIcon, {110.0F, 110.0F}, {180.0F, 0.0F});
		auto& claimAds = adsButton.AddComponent<GameLogic::ClaimAdsButton>(&adsCount, &roulette);

		engine::GameObject& plainButton = AddButtonView(panel, "ClaimButton", {400.0F, 130.0F}, {0.0F, -230.0F}, ButtonGreen, "");
		AddText(plainButton, "Caption", {200.0F, 100.0F}, {-90.0F, 0.0F}, 48.0F, White, "Claim");
		engine::Text& plainCount = AddText(plainButton, "Count", {120.0F, 100.0F}, {60.0F, 0.0F}, 52.0F, Color::Hex(0xFFD54A), "0");
		AddIcon(plainButton, "CoinIcon", CoinIcon, {70.0F, 70.0F}, {150.0F, 0.0F});
		auto& claim = plainButton.AddComponent<GameLogic::ClaimButton>(&plainCount, &roulette);

		// Lies at the centre of the advertisement button, y = -40.
		engine::GameObject& spawn = AddUiChild(panel, "CoinSpawnPoint", {10.0F, 10.0F}, {0.0F, -40.0F});
		GameLogic::WinPopup::Parts parts;
		parts.rouletteManager = &roulette;
		// These two lists run in parallel: the plain claim pairs with PlainClaimDelay and the
		// advertisement claim with 0. Reordering one means reordering the other.
		parts.claimButtons = {&claim, &claimAds};
		parts.displayTime = {PlainClaimDelay, 0.0F};
		parts.content = &engine::RectTransform::Ensure(root);
		parts.coinsAnimationData = CoinFly();
		parts.coinSpawnPoint = &engine::RectTransform::Ensure(spawn);
		// The coins land on the popup's own counter, which sits over the HUD's.
		engine::Transform* coinIcon = counter.transform().TryFind("CoinIcon");
		// Aims at the coin icon inside the counter, or at the counter as a whole if no child has
		// that name, so renaming the icon in AddCoinCounter shifts the target without an error.
		parts.counter = &engine::RectTransform::Ensure(coinIcon != nullptr ? coinIcon->gameObject() : counter.gameObject());
		parts.featureSlider = &AddFeatureSlider(panel);
		root.AddComponent<GameLogic::WinPopup>(std::move(parts));
	}};
}

}

void RegisterWinPopupTemplate(engine::Catalogue& catalogue)
{
	catalogue.Register("Popups/WinPopup", WinPopupTemplate());
}

}
