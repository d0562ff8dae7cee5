/*
 * Lays a row of QA buttons and a progress bar over the scene on a canvas of its own, and adds a
 * separate object that measures the level's path. The level buttons carry their game components
 * directly, while the heart buttons are wired through click events to one test component on the
 * canvas. That component therefore has to be added before the buttons that call it.
 */
#include "content/Qa/OutcomeQaLayout.h"

#include "content/Popups/PopupFrame.h"
#include "content/Popups/WidgetViews.h"
#include "framework/Popup/ButtonWraper.h"
#include "interface/UILogic/Buttons/NextButton.h"
#include "interface/UILogic/Buttons/PreviousButton.h"
#include "interface/UILogic/Buttons/RestartButton.h"
#include "interface/UILogic/Counters/BrainProgressBar.h"
#include "interface/UILogic/Counters/DistanceShower.h"
#include "interface/UILogic/Counters/HeartServiceTest.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/paths/BezierPath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Kestrane::Content {

namespace {

constexpr float BrainStep = 10.0F;
// The height of the button row; the progress bar is placed relative to it, so both move together.
constexpr float Row = 700.0F;

// At 190 wide and placed 210 apart, the five buttons leave gaps of 20 and run from x = -420 to
// 420.
engine::GameObject& QaButton(engine::GameObject& canvas, const char* name, const char* label, float x, float y)
{
	return AddButtonView(canvas, name, {190.0F, 90.0F}, {x, y}, engine::Color::Hex(0x8E44AD), label, 40.0F);
}

void AddBrainBar(engine::GameObject& canvas)
{
	engine::GameObject& bar = AddUiChild(canvas, "BrainProgressBar", {600.0F, 40.0F}, {0.0F, Row - 110.0F});
	AddPanel(bar, engine::Color::Hex(0xD9C9AE)).SetRaycastTarget(false);
	engine::GameObject& fill = AddUiChild(bar, "Fill", {0.0F, 0.0F});
	engine::RectTransform& fillRect = engine::RectTransform::Ensure(fill);
	fillRect.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
	AddPanel(fill, engine::Color::Hex(0xE91E63)).SetRaycastTarget(false);
	auto& slider = bar.AddComponent<engine::Slider>();
	slider.SetFillRect(&fillRect);
	// The range comes from the progress bar component's own constants, so the slider and the
	// component agree on the scale.
	slider.SetRange(GameLogic::BrainProgressBar::MinValue, GameLogic::BrainProgressBar::MaxValue);
	slider.SetInteractable(false);
	bar.AddComponent<GameLogic::BrainProgressBar>(&slider, BrainStep);
}

}

void BuildOutcomeQaLayout(engine::SceneContext& scene)
{
	engine::Runtime& runtime = scene.runtime;
	engine::GameObject& canvas = runtime.CreateGameObject("QaNavigation");
	// The layout gets a sort order of its own, which sets where it stands among the other
	// canvases.
	canvas.AddComponent<engine::Canvas>().SetSortOrder(50);
	engine::RectTransform& rect = engine::RectTransform::Ensure(canvas);
	// Stretches the canvas over the full area, so the buttons' offsets count from its centre.
	rect.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
	rect.SetSizeDelta({0.0F, 0.0F});
	QaButton(canvas, "PreviousButton", "Prev", -420.0F, Row).AddComponent<GameLogic::PreviousButton>();
	QaButton(canvas, "RestartButton", "Restart", -210.0F, Row).AddComponent<GameLogic::RestartButton>();
	QaButton(canvas, "NextButton", "Next", 0.0F, Row).AddComponent<GameLogic::NextButton>();

	auto& hearts = canvas.AddComponent<GameLogic::HeartServiceTest>();
	auto& add = QaButton(canvas, "HeartAddButton", "+ heart", 210.0F, Row).AddComponent<Infastructure::ButtonWraper>();
	// The listener is bound to this component's address, and both heart buttons share the one
	// instance.
	add.OnClicked.Add(&hearts, &GameLogic::HeartServiceTest::TestAdd);
	auto& spend = QaButton(canvas, "HeartSpendButton", "- heart", 420.0F, Row).AddComponent<Infastructure::ButtonWraper>();
	spend.OnClicked.Add(&hearts, &GameLogic::HeartServiceTest::TestSpend);
	AddBrainBar(canvas);

	// Reads where the level's path passes the zone's centre.
	engine::GameObject& probe = runtime.CreateGameObject("DistanceShower");
	// The search runs once, right here, so the path has to be in the scene before this layout is
	// built. The result goes to the component unchecked.
	probe.AddComponent<GameLogic::DistanceShower>(runtime.TryFindObjectOfType<engine::BezierPath>(true));
}

}
