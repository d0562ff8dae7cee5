/*
 * Adds the lobby HUD's smaller widgets to a panel supplied by the caller, and builds the tutorial
 * hand on a layer of its own. The two functions are independent, but the tutorial needs the quest
 * button to exist already.
 */
#include "content/Scenes/LobbyWidgets.h"

#include "content/Popups/OutcomeIcons.h"
#include "content/Popups/PopupFrame.h"
#include "content/Popups/WidgetViews.h"
#include "framework/Popup/ButtonWraper.h"
#include "interface/Tutorial/LobbyTutorial.h"
#include "interface/UILogic/Buttons/SettingPopupButton.h"
#include "interface/UILogic/Buttons/TabTempButton.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Kestrane::Content {

namespace {

// Where the fingertip stands while the quest popup is open: on the first row's buy button.
constexpr engine::Vector3 HandAtBuy{262.0F, 150.0F, 0.0F};

void AddComingSoonTab(engine::GameObject& panel, const char* name, const char* label, float x)
{
	// The tabs reach from y -945 to -845, ten units below the play button's lower edge at -835, so
	// a taller tab would run into it.
	engine::GameObject& tab = AddButtonView(panel, name, {300.0F, 100.0F}, {x, -895.0F}, ButtonOrange, label, 48.0F);
	auto& button = tab.AddComponent<Infastructure::ButtonWraper>();
	tab.AddComponent<GameLogic::TabTempButton>(&button);
}

}

void BuildLobbyWidgets(engine::GameObject& panel)
{
	AddCoinCounter(panel, {-30.0F, 840.0F});
	engine::GameObject& settings = AddButtonView(panel, "SettingsButton", {110.0F, 110.0F}, {-440.0F, 700.0F}, InkBrown, "");
	AddIcon(settings, "Gear", GearIcon, {80.0F, 80.0F}, {0.0F, 0.0F});
	settings.AddComponent<GameLogic::SettingPopupButton>();
	AddComingSoonTab(panel, "ShopTab", "Shop", -340.0F);
	AddComingSoonTab(panel, "EventsTab", "Events", 340.0F);
}

void BuildLobbyTutorial(engine::Runtime& runtime, engine::GameObject& questButton)
{
	// Has to be set by AddTutorialHandLayer, as it is dereferenced below.
	engine::GameObject* hand = nullptr;
	engine::GameObject& root = AddTutorialHandLayer(runtime, "LobbyTutorial", hand);
	root.AddComponent<GameLogic::LobbyTutorial>(
		&engine::RectTransform::Ensure(*hand), &engine::RectTransform::Ensure(questButton), HandAtBuy);
}

}
