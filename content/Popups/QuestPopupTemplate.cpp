/*
 * Builds the quest popup as a tree of UI objects and registers that builder in the catalogue under
 * its popup key. The template's lambda gets an empty root, lays a framed panel on it and fills the
 * panel from helpers that each create the views first and then attach the game component that
 * drives them. Pointers to those components are gathered into a parts struct, which is handed to
 * the popup component on the root. Order matters throughout, because each component takes its
 * views by pointer in its constructor.
 */
#include "content/Popups/QuestPopupTemplate.h"

#include "content/Popups/PopupFrame.h"
#include "content/Popups/QuestRowTick.h"
#include "content/Popups/WidgetViews.h"
#include "content/Visuals/IconNames.h"
#include "framework/Popup/ButtonWraper.h"
#include "framework/Popup/CloseCurrentPopupButton.h"
#include "interface/UILogic/Counters/StarCounter.h"
#include "interface/UILogic/Popup/QuestPopup.h"
#include "interface/UILogic/Popup/QuestTask.h"
#include "interface/UILogic/Quest/CompletedQuestProgressBar.h"

#include "engine/Catalogue.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

namespace Kestrane::Content {

namespace {

using engine::Color;

// Three rows fill the space above the progress bar: a fourth would land at y = -340, on top of the
// bar at -330.
constexpr int RowCount = 3;

// Returns the button's wrapper and hands its price text back through `price`, so one call fills
// two fields of the row's parts. The text is created without a value here.
Infastructure::ButtonWraper& AddBuyButton(engine::GameObject& row, const std::string& name, Color color, engine::Text*& price)
{
	engine::GameObject& button = AddUiChild(row, name, {220.0F, 110.0F}, {260.0F, 0.0F});
	AddPanel(button, color);
	button.AddComponent<engine::Button>();
	price = &AddText(button, "Price", {110.0F, 90.0F}, {-35.0F, 0.0F}, 56.0F, Color::Hex(0xFFFFFF));
	AddIcon(button, "StarIcon", Icons::Star, {70.0F, 70.0F}, {55.0F, 4.0F});
	return button.AddComponent<Infastructure::ButtonWraper>();
}

GameLogic::QuestTask& BuildRow(engine::GameObject& panel, int index)
{
	// Rows go down from the centre in steps of 170: indices 0, 1 and 2 give y = 170, 0 and -170.
	// With a height of 150 that leaves 20 between neighbours.
	engine::GameObject& row = AddUiChild(panel, "QuestTask" + std::to_string(index), {780.0F, 150.0F},
		{0.0F, 170.0F - 170.0F * static_cast<float>(index)});
	AddPanel(row, Color::Hex(0xF3E2C3));
	GameLogic::QuestTask::Parts parts;
	engine::GameObject& iconObject = AddUiChild(row, "Icon", {110.0F, 110.0F}, {-320.0F, 0.0F});
	parts.icon = &iconObject.AddComponent<engine::Image>();
	parts.icon->SetPreserveAspect(true);
	parts.icon->SetRaycastTarget(false);
	parts.taskName = &AddText(row, "TaskName", {400.0F, 120.0F}, {-40.0F, 0.0F}, 44.0F, Color::Hex(0x5A3A1E));
	parts.taskName->SetFont(engine::FontFace::Body);
	// Both buy buttons are built at the same place and size, each with its own price text. The row
	// component holds both, and the button area is the green button's object.
	parts.yesGreenButton = &AddBuyButton(row, "YesGreenButton", Color::Hex(0x6CC24A), parts.starsCount);
	parts.yesGrayButton = &AddBuyButton(row, "YesGrayButton", Color::Hex(0x9A9A9A), parts.starsCount2);
	parts.buttonArea = &parts.yesGreenButton->gameObject();
	auto& task = row.AddComponent<GameLogic::QuestTask>(parts);
	// Sits at the buttons' own position, and AddIcon turns its raycast target off, so taps still
	// reach the button below.
	engine::GameObject& tick = AddIcon(row, "BoughtTick", Icons::Tick, {96.0F, 96.0F}, {260.0F, 0.0F});
	// Added after the task because it subscribes to that task's bought event.
	row.AddComponent<QuestRowTick>(&task, &tick);
	return task;
}

GameLogic::CompletedQuestProgressBar& BuildProgressBar(engine::GameObject& panel)
{
	engine::GameObject& barObject = AddUiChild(panel, "CompletedQuestProgressBar", {700.0F, 60.0F}, {0.0F, -330.0F});
	AddPanel(barObject, Color::Hex(0xD9C7A5));
	engine::GameObject& fill = AddUiChild(barObject, "Fill", {0.0F, 0.0F});
	engine::RectTransform& fillRect = engine::RectTransform::Ensure(fill);
	// Anchors at the parent's corners with a zero size make the fill span the whole bar, and the
	// slider then drives this rect.
	fillRect.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
	AddPanel(fill, Color::Hex(0x6CC24A)).SetRaycastTarget(false);
	auto& slider = barObject.AddComponent<engine::Slider>();
	// The bar only displays progress, so the player must not be able to drag it.
	slider.SetInteractable(false);
	slider.SetFillRect(&fillRect);
	engine::Text& text = AddText(barObject, "Text", {300.0F, 60.0F}, {0.0F, 0.0F}, 40.0F, Color::Hex(0x5A3A1E));
	return barObject.AddComponent<GameLogic::CompletedQuestProgressBar>(&text, &slider);
}

engine::Template QuestPopupTemplate()
{
	return engine::Template{"PopupQuests", [](engine::GameObject& root) {
		PopupFrameOptions frame;
		frame.title = "Quests";
		frame.panelSize = {900.0F, 900.0F};
		engine::GameObject& panel = BuildPopupFrame(root, frame);
		GameLogic::QuestPopup::Parts parts;
		for (int i = 0; i < RowCount; ++i)
			parts.questTasks.push_back(&BuildRow(panel, i));
		parts.completedQuestProgressBar = &BuildProgressBar(panel);
		engine::GameObject& counter = AddUiChild(panel, "StarCounter", {200.0F, 90.0F}, {320.0F, 360.0F});
		AddIcon(counter, "StarIcon", Icons::Star, {80.0F, 80.0F}, {-55.0F, 0.0F});
		engine::Text& starText = AddText(counter, "Count", {110.0F, 90.0F}, {40.0F, 0.0F}, 56.0F, Color::Hex(0xE0A100));
		starText.SetEffect(engine::TextEffect::Outline, Style::LabelOutline, 3.0F);
		counter.AddComponent<GameLogic::StarCounter>(&starText);
		parts.starCounter = &counter;
		// The rows, the bar and the counter must exist by now, since the popup takes them all
		// through `parts`. The close button comes later because it needs the popup's address.
		auto& popup = root.AddComponent<GameLogic::QuestPopup>(parts);
		engine::GameObject& close = AddUiChild(panel, "CloseButton", {110.0F, 110.0F}, {-370.0F, 360.0F});
		auto& closeImage = close.AddComponent<engine::Image>();
		closeImage.SetSprite(engine::Sprite{Icons::Close});
		closeImage.SetPreserveAspect(true);
		close.AddComponent<engine::Button>();
		close.AddComponent<Infastructure::CloseCurrentPopupButton>(&popup);
	}};
}

}

void RegisterQuestPopupTemplate(engine::Catalogue& catalogue)
{
	catalogue.Register("Popups/PopupQuests", QuestPopupTemplate());
}

}
