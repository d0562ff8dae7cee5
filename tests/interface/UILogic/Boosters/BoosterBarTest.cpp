/*
 * Takes the booster bar through its button states by pressing faces and raising saucer and zone
 * events, then reads state, stock, visible parts and width. A button is locked before its level,
 * usable while it has stock, and offers a purchase at zero. Booster 2 adds an armed state that
 * hides its neighbours, and booster 0 a temporary block that lasts until the player moves an
 * animal. Time passes only when a test runs frames, which the tip popups need in order to appear
 * and go.
 */
#include "tests/interface/UILogic/Boosters/BoosterBarRig.h"

#include "interface/UILogic/Popup/BuyBoosterPopup.h"
#include "interface/UILogic/Popup/OpenBoosterPopup.h"
#include "framework/Popup/InfoPopup.h"
#include "gameplay/Animal/AnimalFacade.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using namespace Kestrane::GameLogic;
using BoosterBarRig::Rig;
using OutcomeTestKit::Frame;
using Kestrane::Infastructure::POPUP;

// A missing object or text gives "?" rather than a crash, so the failed comparison shows what was
// absent.
std::string TextOf(const engine::GameObject* object)
{
	const auto* text = object != nullptr ? object->TryGetComponent<engine::Text>() : nullptr;
	return text != nullptr ? std::string(text->text()) : std::string("?");
}

// The WEIGHT constants of the button are compared with this value, the x size of its rectangle.
float Width(const BoosterButton& button) { return engine::RectTransform::Ensure(button.gameObject()).size().x; }

TEST(BoosterBar, EachButtonShowsItsStateFromTheLiveLevelAndItsStock)
{
	struct Case {
		int level;
		int index;
		int stock;
		BoosterButtonState state;
		const char* levelText;
	};
	// Boosters 0, 1 and 2 name levels 2, 3 and 4 as their opening levels. Level index 2 is the
	// third level, so booster 2 is still locked and reads "Level 4", while index 3 opens it. The
	// text is null in rows that are not disabled, because it is compared only for locked buttons.
	const Case cases[] = {
		{2, 2, 1, BoosterButtonState::Disabled, "Level 4"},
		{3, 2, 1, BoosterButtonState::CanUse, nullptr},
		{3, 2, 0, BoosterButtonState::CountZero, nullptr},
		{0, 0, 5, BoosterButtonState::Disabled, "Level 2"},
		{4, 0, 0, BoosterButtonState::CountZero, nullptr},
		{1, 1, 3, BoosterButtonState::Disabled, "Level 3"},
		{2, 1, 3, BoosterButtonState::CanUse, nullptr},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE("level " + std::to_string(c.level) + " booster " + std::to_string(c.index));
		Rig rig;
		std::vector<int> stock{1, 1, 1};
		// Only the button under test gets the row's stock; the others keep one each.
		stock[static_cast<std::size_t>(c.index)] = c.stock;
		rig.Build(c.level, stock);
		BoosterButton& button = rig.Button(c.index);
		EXPECT_EQ(button.state(), c.state);
		const bool disabled = c.state == BoosterButtonState::Disabled;
		EXPECT_EQ(rig.Shown(c.index, "Button"), !disabled);
		EXPECT_EQ(rig.Shown(c.index, "DisableButton"), disabled);
		EXPECT_EQ(rig.Shown(c.index, "Lock"), disabled);
		EXPECT_EQ(rig.Shown(c.index, "LevelText"), disabled);
		// The name belongs to the temporary block, so it stays hidden in all the states listed
		// here.
		EXPECT_FALSE(rig.Shown(c.index, "Name"));
		if (disabled) {
			EXPECT_EQ(TextOf(&button.transform().TryFind("DisableButton/LevelText")->gameObject()), c.levelText);
		}
		if (c.state == BoosterButtonState::CanUse) {
			EXPECT_TRUE(rig.Shown(c.index, "Count"));
			EXPECT_EQ(TextOf(&button.transform().TryFind("Button/Count/CountText")->gameObject()), std::to_string(c.stock));
			EXPECT_FALSE(rig.Shown(c.index, "Plus"));
		}
		if (c.state == BoosterButtonState::CountZero) {
			EXPECT_FALSE(rig.Shown(c.index, "Count"));
			EXPECT_TRUE(rig.Shown(c.index, "Plus"));
		}
		if (!disabled) {
			EXPECT_FLOAT_EQ(Width(button), BoosterButton::NORMAL_WEIGHT);
		}
	}
}

TEST(BoosterBar, AUseSpendsOneOnlyWhenTheBoosterActs)
{
	Rig rig;
	rig.Build(3, {2, 1, 1});
	// The booster refuses, so the press must reach it and still leave the stock at 2.
	rig.boosters[0].useResult = false;
	rig.PressActive(0);
	EXPECT_EQ(rig.boosters[0].uses, 1);
	EXPECT_EQ(rig.Button(0).count(), 2);
	EXPECT_EQ(rig.Button(0).state(), BoosterButtonState::CanUse);
	// The line is logged although Use returned false, so it tells of a press and not of a spent
	// booster.
	EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Info, "Used Booster: 0"));

	rig.PressActive(1);
	EXPECT_EQ(rig.boosters[1].uses, 1);
	EXPECT_EQ(rig.Button(1).count(), 0);
	EXPECT_EQ(rig.Button(1).state(), BoosterButtonState::CountZero);
	EXPECT_EQ(rig.vibro.taps, 2) << "every use press vibrates";
	// An empty stock offers the purchase instead of using the booster.
	rig.PressActive(1);
	EXPECT_EQ(rig.boosters[1].uses, 1);
}

TEST(BoosterBar, TheArmedSaucerWidensItsButtonHidesTheOthersAndCancelGivesTheStockBack)
{
	Rig rig;
	rig.Build(3, {1, 1, 1});
	rig.PressActive(2);
	EXPECT_EQ(rig.Button(2).state(), BoosterButtonState::BoosterActive);
	// The unit is taken when the saucer is armed, not when it finishes. The count is already 0,
	// yet the armed state takes precedence over the empty one.
	EXPECT_EQ(rig.Button(2).count(), 0);
	EXPECT_TRUE(rig.Shown(2, "Cross"));
	EXPECT_FALSE(rig.Shown(2, "Count"));
	EXPECT_FLOAT_EQ(Width(rig.Button(2)), BoosterButton::WIDER_WEIGHT);
	EXPECT_FALSE(rig.Button(0).gameObject().activeSelf());
	EXPECT_FALSE(rig.Button(1).gameObject().activeSelf());

	// The same face now acts as cancel, which puts the unit back: 0 becomes 1 again.
	rig.PressActive(2);
	EXPECT_EQ(rig.boosters[2].cancels, 1);
	EXPECT_EQ(rig.Button(2).count(), 1);
	EXPECT_EQ(rig.Button(2).state(), BoosterButtonState::CanUse);
	EXPECT_FLOAT_EQ(Width(rig.Button(2)), BoosterButton::NORMAL_WEIGHT);
	EXPECT_TRUE(rig.Button(0).gameObject().activeSelf());
	EXPECT_TRUE(rig.Button(1).gameObject().activeSelf());
	EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Info, "Canceled Booster: 2"));

	// A choice ends the armed state too, with the stock spent.
	rig.PressActive(2);
	// Unlike a cancel, a choice returns nothing, so the single unit stays spent and the button
	// ends at zero.
	rig.saucer.chosen.Raise();
	EXPECT_EQ(rig.Button(2).state(), BoosterButtonState::CountZero);
	EXPECT_TRUE(rig.Button(0).gameObject().activeSelf());
	EXPECT_TRUE(rig.Button(1).gameObject().activeSelf());
}

TEST(BoosterBar, StepBackStaysBlockedThroughASaucerPickAndATapMeanwhileShowsTheTipEachTime)
{
	Rig rig;
	// Step back starts with 2 so that one remains after its use; with none left it could not
	// return to CanUse at the end. The saucer's stock survives the loop because each round arms
	// and cancels it.
	rig.Build(3, {2, 1, 2});
	AnimalFacade& lifted = rig.runtime.CreateGameObject("Lifted").AddComponent<AnimalFacade>();
	AnimalFacade& walker = rig.runtime.CreateGameObject("Walker").AddComponent<AnimalFacade>();
	// Counts only the tips that are showing, so one that still exists but is hidden does not add
	// to the result.
	auto tips = [&] {
		int shown = 0;
		for (auto* popup : rig.runtime.FindObjectsOfType<Kestrane::Infastructure::InfoPopup>())
			if (popup->gameObject().activeInHierarchy())
				++shown;
		return shown;
	};

	rig.PressActive(0);
	EXPECT_EQ(rig.Button(0).state(), BoosterButtonState::TempBlock);
	EXPECT_TRUE(rig.Shown(0, "DisableButton"));
	EXPECT_TRUE(rig.Shown(0, "Name"));
	EXPECT_FALSE(rig.Shown(0, "Lock"));
	EXPECT_FALSE(rig.Shown(0, "LevelText"));

	// Repeated because a tip that works once could still fail after the button has been hidden and
	// shown again. Each round finds one tip after 0.2 seconds and none 2 seconds later, so rounds
	// do not overlap.
	for (int press = 0; press < 3; ++press) {
		SCOPED_TRACE(press);
		// The saucer hides and shows the button between the presses.
		rig.PressActive(2);
		rig.PressActive(2);
		rig.PressInactive(0);
		rig.runtime.RunFor(0.2F, Frame);
		EXPECT_EQ(tips(), 1);
		rig.runtime.RunFor(2.0F, Frame);
		EXPECT_EQ(tips(), 0);
	}
	// The saucer's lift is no move of the player's.
	rig.saucer.picked = &lifted;
	// The removed animal is the one the saucer holds, so the block must stay.
	rig.zone.removed.Raise(lifted);
	EXPECT_EQ(rig.Button(0).state(), BoosterButtonState::TempBlock);
	rig.saucer.picked = nullptr;
	// The saucer holds nothing now, so the same event counts as the player's move and lifts the
	// block.
	rig.zone.removed.Raise(walker);
	EXPECT_EQ(rig.Button(0).state(), BoosterButtonState::CanUse);
	rig.PressInactive(0);
	rig.runtime.RunFor(0.2F, Frame);
	EXPECT_EQ(tips(), 0) << "the inactive face is hidden and says nothing";
}

TEST(BoosterBar, ALockedButtonSaysNothing)
{
	Rig rig;
	// Booster 2 is locked at the first level, and no booster is announced there, so any popup
	// counted below could only come from the press.
	rig.Build(0);
	rig.PressInactive(2);
	rig.runtime.RunFor(0.3F, Frame);
	EXPECT_EQ(rig.popups->GetOpenPopupsCount(), 0);
}

}
