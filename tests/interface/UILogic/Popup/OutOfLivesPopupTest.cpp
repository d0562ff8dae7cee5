/*
 * Checks the popup that offers a heart for coins or for an advertisement, using its real template
 * and popup service with fake hearts, regeneration, rewards and saves. Show opens the popup and
 * waits for it, Offer picks one of the two refill buttons, and the tests compare coins, hearts and
 * save counts around a press. An advertisement press only asks for a reward; the heart comes when
 * the test delivers it. A closed popup is gone one frame later, which the tests see as an empty
 * Ref.
 */
#include "interface/UILogic/Buttons/RefillButton.h"
#include "interface/UILogic/Popup/OutOfLivesPopup.h"

#include "content/Popups/FrameworkTemplates.h"
#include "framework/Audio/AudioService.h"
#include "framework/Data/EconomyConfig.h"
#include "framework/Popup/PopupService.h"
#include "tests/interface/HeartsTestKit.h"
#include "tests/interface/InterfaceTestKit.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using namespace HeartsTestKit;
using Kestrane::GameLogic::OutOfLivesPopup;
using Kestrane::GameLogic::RefillButton;
using Kestrane::Infastructure::Placement;
using Kestrane::Infastructure::POPUP;
using Kestrane::Infastructure::PopupShow;

constexpr float Frame = 1.0F / 60.0F;

/// The out-of-lives popup from its real template, shown by the real popup service.
class OutOfLivesPopupTest : public ::testing::Test {
protected:
	OutOfLivesPopupTest()
	{
		// With a price of 100, the coin cases can sit exactly on the limit and one coin above it.
		economy.RefillCost = 100;
		Kestrane::Content::RegisterFrameworkTemplates(runtime);
		auto& audio = Kestrane::Content::CreateAudioService(runtime);
		engine::DiContainer& project = runtime.projectContainer();
		project.BindInstance(audio);
		project.BindInstance<Kestrane::Infastructure::IHearthService>(hearts);
		project.BindInstance<Kestrane::Infastructure::IHeartRegenService>(regen);
		project.BindInstance<Kestrane::Infastructure::IRewardService>(reward);
		project.BindInstance(economy);
		project.BindInstance<Kestrane::Infastructure::Services::ISaveLoadService>(saves);
		service = &Kestrane::Content::CreatePopupService(runtime);
	}

	// Waiting is bounded, so a popup that never opens gives an empty Ref instead of a hang;
	// callers must check it before use. The extra frame lets the new popup update once before it
	// is read.
	engine::Ref<OutOfLivesPopup> Show()
	{
		auto task = service->ShowPopupAsync<OutOfLivesPopup>(POPUP::PopupOutOfLives, PopupShow::SHOW_OVER, {});
		runtime.RunUntil([&] { return task.IsDone(); }, 10, Frame);
		engine::Ref<OutOfLivesPopup> popup = task.IsDone() ? task.Result() : engine::Ref<OutOfLivesPopup>();
		runtime.Frame(Frame);
		return popup;
	}

	// Both offers are the same component and differ only in IsAds, so that flag selects one. The
	// result is null if the popup has no such offer.
	static RefillButton* Offer(OutOfLivesPopup& popup, bool ads)
	{
		for (auto* button : popup.gameObject().GetComponentsInChildren<RefillButton>(true))
			if (button->IsAds() == ads)
				return button;
		return nullptr;
	}

	static bool Interactable(RefillButton& button) { return button.gameObject().GetComponent<engine::Button>().interactable(); }

	static void Press(RefillButton& button) { button.gameObject().GetComponent<engine::Button>().OnPointerClick(); }

	// Members are destroyed in reverse order, so the runtime goes before the fakes and the price
	// that were bound into its container. Keep it declared after them.
	FakeHearts hearts;
	FakeRegen regen;
	FakeReward reward;
	FakeSaveLoadService saves;
	Kestrane::EconomyConfig economy;
	engine::LogCapture log;
	engine::Runtime runtime;
	Kestrane::Infastructure::PopupService* service = nullptr;
};

TEST_F(OutOfLivesPopupTest, ShowsTheTimeToTheNextHeartEveryFrame)
{
	hearts.count = 0;
	const engine::Ref<OutOfLivesPopup> popup = Show();
	ASSERT_TRUE(popup);
	engine::GameObject* timer = runtime.TryFind("Timer");
	ASSERT_NE(timer, nullptr);
	EXPECT_EQ(timer->GetComponent<engine::Text>().text(), "29:59");
	// Nothing announces the new value; one frame is enough for the label to pick it up, which
	// shows that the popup reads the service again each frame.
	regen.left = "29:58";
	runtime.Frame(Frame);
	EXPECT_EQ(timer->GetComponent<engine::Text>().text(), "29:58");
	regen.left = "";
	runtime.Frame(Frame);
	EXPECT_EQ(timer->GetComponent<engine::Text>().text(), "") << "a held countdown shows nothing";
	ASSERT_NE(Offer(*popup, true), nullptr);
	ASSERT_NE(Offer(*popup, false), nullptr);
}

TEST_F(OutOfLivesPopupTest, CoinRefillNeedsMoreCoinsThanThePrice)
{
	struct Case {
		const char* name;
		int coins;
		int hearts;
		bool interactable;
		int coinsAfter;
		int heartsAfter;
		bool closed;
	};
	const Case cases[] = {
		{"no coins", 0, 0, false, 0, 0, false},
		{"exactly the price", 100, 0, false, 100, 0, false},
		{"one coin more", 101, 0, true, 1, 1, true},
		{"plenty", 350, 2, true, 250, 3, true},
		{"hearts already full", 101, 5, true, 1, 5, true},
	};
	// Price 100 must be exceeded: 100 coins are refused, 101 leave 1, and 350 with 2 hearts become
	// 250 with 3. With 5 hearts the coins are still taken, but the count stays at 5.
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		reward.coins = c.coins;
		hearts.count = c.hearts;
		const engine::Ref<OutOfLivesPopup> popup = Show();
		ASSERT_TRUE(popup);
		RefillButton* coins = Offer(*popup, false);
		ASSERT_NE(coins, nullptr);
		EXPECT_EQ(Interactable(*coins), c.interactable);
		EXPECT_EQ(reward.prices.back(), 100);
		// The save counter runs on through the cases, so only its growth during this press is
		// checked.
		const int savesBefore = saves.saves;
		Press(*coins);
		EXPECT_EQ(reward.coins, c.coinsAfter);
		EXPECT_EQ(hearts.count, c.heartsAfter);
		EXPECT_EQ(saves.saves - savesBefore, c.closed ? 1 : 0) << "a paid refill is saved at once";
		runtime.Frame(Frame);
		EXPECT_EQ(!popup, c.closed);
		// A refused press leaves the popup open, and it has to be closed here so that the next
		// case starts with none.
		if (popup)
			popup->Close();
		runtime.Frame(Frame);
		ASSERT_EQ(service->GetOpenPopupsCount(), 0);
	}
}

TEST_F(OutOfLivesPopupTest, AdvertisementRefillAddsTheHeartWhenTheRewardArrives)
{
	struct Case {
		const char* name;
		bool ready;
		int hearts;
		int heartsAfter;
		bool closed;
	};
	const Case cases[] = {
		{"ready", true, 0, 1, true},
		{"hearts already full", true, 5, 5, true},
		{"not ready", false, 0, 0, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		reward.adReady = c.ready;
		// Emptied for each case so that exactly one request can be expected, including the case
		// where no advertisement is ready.
		reward.placements.clear();
		hearts.count = c.hearts;
		const engine::Ref<OutOfLivesPopup> popup = Show();
		ASSERT_TRUE(popup);
		RefillButton* ads = Offer(*popup, true);
		ASSERT_NE(ads, nullptr);
		EXPECT_EQ(Interactable(*ads), c.ready);
		Press(*ads);
		ASSERT_EQ(reward.placements.size(), 1U);
		EXPECT_EQ(reward.placements[0], Placement::heart);
		EXPECT_EQ(hearts.count, c.hearts) << "nothing before the reward is granted";
		runtime.Frame(Frame);
		// After the press the popup stays open and waits; only the delivered reward adds the
		// heart, saves and closes it.
		EXPECT_TRUE(popup);
		const int savesBefore = saves.saves;
		// Delivered in the unready case too, where it must change nothing: the hearts stay at 0
		// and no save is made.
		reward.DeliverReward();
		EXPECT_EQ(hearts.count, c.heartsAfter);
		EXPECT_EQ(saves.saves - savesBefore, c.closed ? 1 : 0) << "a watched refill is saved at once";
		runtime.Frame(Frame);
		EXPECT_EQ(!popup, c.closed);
		if (popup)
			popup->Close();
		runtime.Frame(Frame);
	}
}

TEST_F(OutOfLivesPopupTest, ARewardAfterThePopupIsGoneStillAddsTheHeart)
{
	hearts.count = 0;
	const engine::Ref<OutOfLivesPopup> popup = Show();
	ASSERT_TRUE(popup);
	Press(*Offer(*popup, true));
	// The request is still pending when its popup goes away. The reward must then work without the
	// popup: hearts go from 0 to 1, one save follows and no error is logged.
	popup->Close();
	runtime.Frame(Frame);
	ASSERT_FALSE(popup);
	reward.DeliverReward();
	EXPECT_EQ(hearts.count, 1);
	EXPECT_EQ(saves.saves, 1);
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}
