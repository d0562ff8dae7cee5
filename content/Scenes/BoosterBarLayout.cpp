/*
 * Builds the booster bar on a canvas of its own, one button for each entry in a fixed table. A
 * button is a slot with two faces laid over each other, one for use and one for the locked or
 * blocked state. This code makes both faces and hands pointers to their parts to the button
 * component, which is added once the parts are complete. The finished buttons then go, in table
 * order, to the controller and the notifier on the bar.
 */
#include "content/Scenes/BoosterBarLayout.h"

#include "content/Boot/UiLayout.h"
#include "content/Popups/PopupFrame.h"
#include "content/Popups/WidgetViews.h"
#include "content/Style/ButtonSkin.h"
#include "content/Visuals/IconNames.h"
#include "interface/UILogic/Boosters/BoosterButton.h"
#include "interface/UILogic/Boosters/BoosterButtonsController.h"
#include "interface/UILogic/Boosters/BoosterOpenedForPlayerNotifier.h"
#include "framework/Data/BoosterDataGroup.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

namespace Kestrane::Content {

namespace {

using engine::Color;

// The fixed data of one button. The fallback name is shown when the booster data gives none.
struct Slot {
	const char* objectName;
	const char* icon;
	const char* fallbackName;
	/// 0-based level index from which the booster can be used.
	int levelToOpen;
};

// In booster-index order; the player meets them at levels 2, 3 and 4.
constexpr std::array<Slot, 3> Slots{{
	{"ReturnBoosterButton", Icons::BoosterStepBack, "Step back", 1},
	{"OpenSpaceBoosterButton", Icons::BoosterExtraPlace, "Extra place", 2},
	{"UFOBoosterButton", Icons::BoosterFlyingSaucer, "Flying saucer", 3},
}};

constexpr float Side = GameLogic::BoosterButton::NORMAL_WEIGHT;
const Color BarGrey = Color::Hex(0x9A9A9A);

// The shown name is the id of the record at the same index, so the table and the data group must
// keep the same order. The fallback covers a group that is not bound, an index past its end and an
// empty record; the checks run in that order because each relies on the one before.
std::string BoosterName(engine::Runtime& runtime, int index, const char* fallback)
{
	const auto* group = runtime.projectContainer().TryResolve<BoosterDataGroup>();
	if (group == nullptr || index >= static_cast<int>(group->size()) || group->records()[static_cast<std::size_t>(index)] == nullptr)
		return fallback;
	return group->records()[static_cast<std::size_t>(index)]->id;
}

// The face is stretched over its slot, so both faces of a button cover the same area.
engine::Button& AddFace(engine::GameObject& slot, const char* name, Color color)
{
	engine::GameObject& face = AddStretchedChild(slot, name);
	AddPanel(face, color);
	return face.AddComponent<engine::Button>();
}

GameLogic::BoosterButton& AddBoosterButton(engine::GameObject& bar, int index)
{
	const Slot& slot = Slots[static_cast<std::size_t>(index)];
	engine::GameObject& root = AddUiChild(bar, slot.objectName, {Side, Side});
	GameLogic::BoosterButton::Parts parts;
	parts.activeButtonRect = &engine::RectTransform::Ensure(root);

	// The active face: the icon, the stock badge, the plus of an empty stock and the cross of the armed saucer.
	parts.button = &AddFace(root, "Button", ButtonOrange);
	engine::GameObject& active = parts.button->gameObject();
	AddIcon(active, "Icon", slot.icon, {170.0F, 170.0F}, {0.0F, 10.0F});
	engine::GameObject& badge = AddUiChild(active, "Count", {86.0F, 86.0F}, {92.0F, 92.0F});
	// The badge ignores the pointer, so a tap on it is left to the face below.
	AddPanel(badge, ButtonRed).SetRaycastTarget(false);
	parts.countGO = &badge;
	parts.countText = &AddText(badge, "CountText", {86.0F, 86.0F}, {0.0F, 0.0F}, 52.0F, White, "0");
	// The plus has the same position as the stock badge, so the two would overlap if shown
	// together.
	parts.plus = &AddIcon(active, "Plus", Icons::Plus, {96.0F, 96.0F}, {92.0F, 92.0F});
	parts.cross = &AddIcon(active, "Cross", Icons::Close, {110.0F, 110.0F}, {0.0F, 0.0F});

	// The inactive face: the level that opens it under a lock, or the greyed booster while it is blocked.
	parts.disableButton = &AddFace(root, "DisableButton", Color::Hex(0x5E5E66));
	engine::GameObject& inactive = parts.disableButton->gameObject();
	parts.disableIcon = &AddIcon(inactive, "Icon", slot.icon, {150.0F, 150.0F}, {0.0F, 25.0F});
	// The grey tint is skipped when the icon object carries no image.
	if (auto* image = parts.disableIcon->TryGetComponent<engine::Image>())
		image->SetColor(BarGrey);
	engine::Text& name = AddText(inactive, "Name", {240.0F, 60.0F}, {0.0F, -90.0F}, 36.0F, BarGrey,
		BoosterName(bar.runtime(), index, slot.fallbackName));
	parts.disableName = &name.gameObject();
	parts.disableLock = &AddIcon(inactive, "Lock", Icons::Lock, {120.0F, 120.0F}, {0.0F, 30.0F});
	// The level text shares its position with the name above. It gets no text here.
	parts.levelText = &AddText(inactive, "LevelText", {240.0F, 60.0F}, {0.0F, -90.0F}, 40.0F, White);
	// The level passed on is 0-based: 1 means the player's level 2.
	return root.AddComponent<GameLogic::BoosterButton>(index, slot.levelToOpen, parts);
}

}

engine::GameObject& BuildBoosterBar(engine::Runtime& runtime)
{
	engine::GameObject& canvasObject = runtime.CreateGameObject("BoosterBarCanvas");
	canvasObject.AddComponent<engine::Canvas>();
	engine::GameObject& bar = AddUiChild(canvasObject, "BoosterBar", {1000.0F, Side}, {0.0F, -780.0F});
	auto& row = bar.AddComponent<engine::HorizontalLayout>();
	row.SetSpacing(40.0F);
	std::vector<GameLogic::BoosterButton*> buttons;
	// The controller takes exactly three buttons by position, so the table must not have fewer
	// entries. A fourth would reach the notifier but not the controller.
	for (int index = 0; index < static_cast<int>(Slots.size()); ++index)
		buttons.push_back(&AddBoosterButton(bar, index));
	bar.AddComponent<GameLogic::BoosterButtonsController>(buttons[0], buttons[1], buttons[2]);
	bar.AddComponent<GameLogic::BoosterOpenedForPlayerNotifier>(buttons);
	// The skin goes on the canvas last, when the buttons already stand beneath it.
	canvasObject.AddComponent<ButtonSkin>();
	return canvasObject;
}

}
