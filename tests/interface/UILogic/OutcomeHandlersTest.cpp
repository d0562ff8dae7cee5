/*
 * Drives a level through its states and checks what the win and lose wiring does to the level
 * index, stars, coins, hearts, reported events, popups and lobby trips. A registered scene builds
 * a real state changer and HUD around a fake revive service and an empty zone, while the rig
 * supplies the other fakes and the popup service. Tests change the state, let frames pass for
 * popups to open, press buttons in them and read the fakes. Restart rebuilds the scene between
 * cases, but the rig's counters and the event log live as long as the fixture.
 */
#include "interface/UILogic/Buttons/ClaimAdsButton.h"
#include "interface/UILogic/Buttons/GiveUpButton.h"
#include "interface/UILogic/Buttons/ReviveButton.h"
#include "interface/UILogic/LoseOutcomeHandler.h"
#include "interface/UILogic/Popup/ConfirmExitGameFieldPopup.h"
#include "interface/UILogic/Popup/LevelFailedPopup.h"
#include "interface/UILogic/Popup/RevivePopup.h"
#include "interface/UILogic/Popup/RouletteManager.h"
#include "interface/UILogic/Popup/WinPopup.h"
#include "interface/UILogic/WinOutcomeHandler.h"

#include "content/Scenes/LevelHud.h"
#include "framework/Infrastracture/ICorountineRunner.h"
#include "framework/SDK/Analytics/AnalyticsSdk.h"
#include "framework/SDK/Analytics/SdkEventLog.h"
#include "framework/SDK/Analytics/WyntoroAnalytics.h"
#include "gameplay/IPuzzleZone.h"
#include "gameplay/IReviveService.h"
#include "gameplay/LevelWinLose/LevelStateChanger.h"
#include "tests/interface/OutcomeTestKit.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace OutcomeTestKit;
using Kestrane::GameLogic::AnimalFacade;
using Kestrane::GameLogic::ConfirmExitGameFieldPopup;
using Kestrane::GameLogic::LevelFailedPopup;
using Kestrane::GameLogic::LevelState;
using Kestrane::GameLogic::LevelStateChanger;
using Kestrane::GameLogic::RevivePopup;
using Kestrane::GameLogic::WinPopup;

class FakeRevive final : public Kestrane::GameLogic::IReviveService {
public:
	explicit FakeRevive(LevelStateChanger& state) : _state(state) {}
	[[nodiscard]] bool IsAbleToRevive() override { return able; }
	// Besides counting, this puts the level back to Going, so a test can tell a completed revive
	// from the state as well as from the counter.
	void ReviveGame() override
	{
		++revives;
		_state.ChangeState(LevelState::Going);
	}
	bool able = true;
	int revives = 0;

private:
	LevelStateChanger& _state;
};

// Stands in for a zone that has no animals; the two events exist so that listeners can connect,
// but nothing here raises them.
class EmptyZone final : public Kestrane::GameLogic::IPuzzleZone {
public:
	[[nodiscard]] int AnimalsInZoneCount() const override { return 0; }
	[[nodiscard]] std::vector<AnimalFacade*> AnimalInZone() const override { return {}; }
	[[nodiscard]] engine::Event<AnimalFacade&>& OnAnimalAdded() override { return added; }
	[[nodiscard]] engine::Event<AnimalFacade&>& OnAnimalRemoved() override { return removed; }
	engine::Event<AnimalFacade&> added;
	engine::Event<AnimalFacade&> removed;
};

class Runner final : public Kestrane::Infastructure::ICorountineRunner {
public:
	explicit Runner(engine::Runtime& runtime) : _runtime(runtime) {}
	engine::RoutineHandle StartCoroutine(engine::Routine routine) override
	{
		return _runtime.routines().Start(nullptr, std::move(routine));
	}

private:
	engine::Runtime& _runtime;
};

/// A level scene holding only the level state, a revive service and an empty zone, plus the real
/// outcome wiring and HUD; popups come from their real templates.
class OutcomeHandlersTest : public ::testing::Test, public OutcomeRig {
protected:
	// The project bindings and the scene recipe have to be in place before Restart, because
	// loading the scene builds the HUD out of them.
	OutcomeHandlersTest()
	{
		analytics.SetSdks(&analyticsSdk, &attributionSdk);
		engine::DiContainer& project = runtime.projectContainer();
		project.BindInstance(analytics);
		project.BindInstance<Kestrane::Infastructure::IStarCurrency>(stars);
		project.BindInstance<Kestrane::Infastructure::ICorountineRunner>(runner);
		project.BindInstance<Kestrane::Infastructure::IPopupService>(*popups);
		runtime.scenes().Register("TestLevel", [this](engine::SceneContext& scene) {
			// Runs on each load. The state comes first because FakeRevive keeps a reference to it,
			// and the HUD comes last because the scene's services must be bound by then.
			auto& state = scene.container.BindOwned(std::make_unique<LevelStateChanger>());
			// The scene container owns both objects; the fixture keeps plain pointers, which are
			// replaced on each load. A pointer copied before a Restart must not be used after it.
			levelState = &state;
			auto& revive = scene.container.BindOwned(std::make_unique<FakeRevive>(state));
			reviveService = &revive;
			scene.container.BindInstance<Kestrane::GameLogic::ILevelStateChanger>(state);
			scene.container.BindInstance<Kestrane::GameLogic::IReviveService>(revive);
			scene.container.BindInstance<Kestrane::GameLogic::IPuzzleZone>(zone);
			Kestrane::Content::BuildLevelHud(scene);
		});
		Restart();
	}
	// The runtime sits in the base class and would outlive this class's members, so it is shut
	// down here, while the runner, stars, zone and analytics bound into it still exist.
	~OutcomeHandlersTest() override { runtime.Shutdown(); }

	// A fresh level scene, as the game flow makes it: every popup closed first.
	void Restart()
	{
		popups->CloseAllPopups();
		runtime.Frame(Frame);
		runtime.scenes().LoadNow("TestLevel");
		runtime.Frame(Frame);
	}
	// The four frames give a requested popup time to open. Tests that check effects within the
	// same call use levelState->ChangeState directly instead.
	void Change(LevelState state)
	{
		levelState->ChangeState(state);
		runtime.RunFrames(4);
	}
	template <class T>
	T* Open() const
	{
		return runtime.TryFindObjectOfType<T>();
	}
	// Both SDKs write to one log, so a line counts only if its event name matches and it contains
	// the quoted word analytics. The log is not cleared by Restart, so a test that loops over
	// cases has to compare with an earlier count.
	[[nodiscard]] int Events(const std::string& name) const
	{
		int count = 0;
		for (const std::string& line : events->lines())
			if (nlohmann::json::parse(line).value("event", "") == name && line.find("\"analytics\"") != std::string::npos)
				++count;
		return count;
	}
	// Later lines overwrite earlier ones, so the newest match wins; with no match the result is an
	// empty string.
	[[nodiscard]] std::string LastLevelNumber(const std::string& name) const
	{
		std::string number;
		for (const std::string& line : events->lines()) {
			const auto json = nlohmann::json::parse(line);
			if (json.value("event", "") == name && json.value("sdk", "") == "analytics")
				number = json["params"]["levelNumber"];
		}
		return number;
	}
	// A failed ASSERT leaves only this helper, not the calling test, so a missing button is
	// reported and the test goes on without the press.
	void PressIn(const engine::Component& popup, const char* name)
	{
		engine::GameObject* button = Part(popup, name);
		ASSERT_NE(button, nullptr) << name;
		Press(*button);
	}

	// Declared before the two SDKs because members are initialised in this order and both take the
	// log in their initialisers.
	std::shared_ptr<Kestrane::Analytics::SdkEventLog> events = std::make_shared<Kestrane::Analytics::SdkEventLog>();
	Kestrane::Analytics::AnalyticsSdk analyticsSdk{events};
	Kestrane::Analytics::AttributionSdk attributionSdk{events};
	Kestrane::Analytics::WyntoroAnalytics analytics;
	InterfaceTestKit::FakeStars stars;
	Runner runner{runtime};
	EmptyZone zone;
	LevelStateChanger* levelState = nullptr;
	FakeRevive* reviveService = nullptr;
};

TEST_F(OutcomeHandlersTest, OtherStatesLeaveBothHandlersAlone)
{
	Change(LevelState::Going);
	EXPECT_EQ(popups->GetOpenPopupsCount(), 0);
	EXPECT_EQ(levels.Level(), 0);
	EXPECT_EQ(stars.count, 0);
	EXPECT_EQ(hearts.count, 5);
}

TEST_F(OutcomeHandlersTest, WinAdvancesTheLevelPaysAStarBeforeThePopupAndAClaimGoesToTheLobbyOnce)
{
	struct Case {
		const char* name;
		bool adsClaim;
		bool granted;
		int coins;
	};
	const Case cases[] = {
		{"plain claim", false, false, 40},
		{"advertisement claim, granted", true, true, 2 * 80},
		{"advertisement claim, closed without a reward", true, false, 0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		// Restart renews only the scene and the popups, so the index, coins, stars and lobby trips
		// are set again for each case.
		Restart();
		AtLevel(3);
		coins.count = 0;
		stars.count = 0;
		game.lobbyTrips = 0;
		// No frame runs before the next checks, which proves that the index went from 3 to 4 and
		// the star was paid inside the call itself.
		levelState->ChangeState(LevelState::Win);
		EXPECT_EQ(levels.Level(), 4) << "the index names the next level before the popup is asked for";
		EXPECT_EQ(stars.count, 1);
		EXPECT_EQ(stars.previous, 0);
		runtime.RunFrames(4);
		WinPopup* popup = Open<WinPopup>();
		ASSERT_NE(popup, nullptr);
		// The plain claim button is hidden for a while after the popup opens, so time passes
		// before anything is pressed.
		runtime.RunFor(2.0F);
		if (c.adsClaim) {
			// Stop the roulette over the first cell (x2).
			auto* roulette = popup->gameObject().TryGetComponentInChildren<Kestrane::GameLogic::RouletteManager>(true);
			roulette->Stop();
			auto& arrow = Part(*popup, "Arrow")->GetComponent<engine::RectTransform>();
			// The multiplier comes from the cell nearest to the arrow, so taking the x of Cell0
			// selects x2. The granted case then pays 2 * 80 = 160 coins.
			arrow.SetAnchoredPosition({Part(*popup, "Cell0")->GetComponent<engine::RectTransform>().anchoredPosition().x, 55.0F});
			runtime.Frame(Frame);
			// Pressed twice on purpose: the second press must add neither coins nor another lobby
			// trip. The plain claim below does the same.
			PressIn(*popup, "ClaimAdsButton");
			PressIn(*popup, "ClaimAdsButton");
			runtime.RunFor(3.0F);
			EXPECT_EQ(game.lobbyTrips, 0) << "the wait starts when the advertisement is over, not at the press";
			if (c.granted)
				reward.DeliverReward();
			// The advertisement is closed in both cases; when no reward came first, the claim pays
			// 0 coins but still leads to the lobby.
			reward.CloseAd();
		} else {
			PressIn(*popup, "ClaimButton");
			PressIn(*popup, "ClaimButton");
		}
		// 1.9 s is just short of the 2 s wait and the next 0.2 s passes it, so the trip is caught
		// between 1.9 s and 2.1 s.
		runtime.RunFor(1.9F);
		EXPECT_EQ(game.lobbyTrips, 0) << "2 s pass between the claim and the lobby";
		runtime.RunFor(0.2F);
		EXPECT_EQ(game.lobbyTrips, 1);
		EXPECT_EQ(Open<WinPopup>(), nullptr) << "the win popup closed";
		runtime.RunFor(3.0F);
		EXPECT_EQ(game.lobbyTrips, 1) << "one lobby trip per won level";
		EXPECT_EQ(coins.count, c.coins);
		EXPECT_EQ(Events("lose_level"), 0);
	}
}

TEST_F(OutcomeHandlersTest, ReviveIsBoughtWithCoinsOrAnAdvertisement)
{
	struct Case {
		const char* name;
		bool ads;
		int coinsBefore;
		bool adReady;
		bool revived;
		int coinsAfter;
	};
	// The revive costs 150 coins.
	const Case cases[] = {
		{"exactly the cost is refused", false, 150, true, false, 150},
		{"one coin more buys it", false, 151, true, true, 1},
		{"an advertisement that pays", true, 0, true, true, 0},
		{"no advertisement ready", true, 0, false, false, 0},
	};
	// The coin offer needs more than the price: 150 coins are refused and stay 150, while 151 buys
	// the revive and leaves 1.
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		Restart();
		reward.coins = c.coinsBefore;
		reward.adReady = c.adReady;
		Change(LevelState::TryRevive);
		RevivePopup* popup = Open<RevivePopup>();
		ASSERT_NE(popup, nullptr);
		EXPECT_EQ(Part(*popup, "Price")->GetComponent<engine::Text>().text(), "150");
		engine::GameObject& offer = *Part(*popup, c.ads ? "ReviveAdsButton" : "ReviveCoinsButton");
		EXPECT_EQ(offer.GetComponent<engine::Button>().interactable(), c.revived);
		// A refused offer is pressed as well. The state must then stay at TryRevive, the popup
		// must stay open and no coins may be taken, even when a reward is delivered afterwards.
		Press(offer);
		if (c.ads)
			reward.DeliverReward();
		runtime.RunFrames(3);
		EXPECT_EQ(reviveService->revives, c.revived ? 1 : 0);
		EXPECT_EQ(levelState->State(), c.revived ? LevelState::Going : LevelState::TryRevive);
		EXPECT_EQ(Open<RevivePopup>() == nullptr, c.revived);
		EXPECT_EQ(reward.coins, c.coinsAfter);
		EXPECT_EQ(hearts.count, 5);
		EXPECT_EQ(Events("lose_level"), 0);
		if (c.ads && c.revived) {
			EXPECT_EQ(reward.placements.back(), Kestrane::Infastructure::Placement::revive);
		}
	}
	reward.adReady = true;
}

TEST_F(OutcomeHandlersTest, NoReviveLeftLosesAtOnceReportsShowsTheLevelAndCostsOneHeart)
{
	AtLevel(0);
	reviveService->able = false;
	// With no revive available the change to TryRevive ends in Lose before the call returns, so
	// the report, the heart and the stored progress are checked before any frame runs.
	levelState->ChangeState(LevelState::TryRevive);
	EXPECT_EQ(levelState->State(), LevelState::Lose);
	EXPECT_EQ(Events("lose_level"), 1) << "within the same call";
	// Reports and the popup count levels from one, so index 0 is level 1.
	EXPECT_EQ(LastLevelNumber("lose_level"), "1");
	EXPECT_EQ(hearts.count, 4);
	EXPECT_FALSE(runtime.preferences().GetString("Progress").empty()) << "the spent heart is stored at once";
	runtime.RunFrames(4);
	EXPECT_EQ(Open<RevivePopup>(), nullptr);
	LevelFailedPopup* lose = Open<LevelFailedPopup>();
	ASSERT_NE(lose, nullptr);
	EXPECT_EQ(Part(*lose, "LevelNumber")->GetComponent<engine::Text>().text(), "1");
	EXPECT_EQ(Sounds("lose"), 1);

	// The way out costs nothing more.
	PressIn(*lose, "GoToLobbyButton");
	// Unlike a claimed win, this exit has no wait: the trip is counted right after the press.
	EXPECT_EQ(game.lobbyTrips, 1);
	EXPECT_EQ(hearts.count, 4);
	EXPECT_EQ(Events("lose_level"), 1);
}

TEST_F(OutcomeHandlersTest, GiveUpAndLeaveCostOneHeartReportOnceAndGoToTheLobby)
{
	struct Case {
		const char* name;
		bool fromRevivePopup;
	};
	const Case cases[] = {{"give up from the revive popup", true}, {"confirm the leave popup", false}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		Restart();
		AtLevel(6);
		hearts.count = 5;
		game.lobbyTrips = 0;
		// Earlier cases have left their events in the log, so only the difference from this count
		// belongs to the present case.
		const int reported = Events("lose_level");
		engine::Component* popup = nullptr;
		const char* confirm = nullptr;
		// The revive popup is opened by the level state, the leave popup by the HUD button; from
		// here on both must behave the same.
		if (c.fromRevivePopup) {
			Change(LevelState::TryRevive);
			popup = Open<RevivePopup>();
			confirm = "GiveUpButton";
		} else {
			Press(*runtime.TryFind("LeaveButton"));
			runtime.RunFrames(4);
			popup = Open<ConfirmExitGameFieldPopup>();
			confirm = "ConfirmButton";
		}
		ASSERT_NE(popup, nullptr);
		PressIn(*popup, confirm);
		// The second press comes before any frame, while the popup may still be there. It must not
		// cost a second heart, so 5 hearts become 4 and not 3.
		PressIn(*popup, confirm);
		EXPECT_EQ(hearts.count, 4);
		EXPECT_EQ(Events("lose_level"), reported + 1);
		EXPECT_EQ(LastLevelNumber("lose_level"), "7");
		EXPECT_EQ(game.lobbyTrips, 1);
		EXPECT_NE(levelState->State(), LevelState::Lose) << "giving up does not pass through Lose";
		runtime.RunFrames(4);
		EXPECT_EQ(Open<LevelFailedPopup>(), nullptr);

		// The level plays on behind the curtain: a full row now offers and costs nothing more.
		levelState->ChangeState(LevelState::Going);
		reviveService->able = false;
		Change(LevelState::TryRevive);
		EXPECT_EQ(hearts.count, 4);
		EXPECT_EQ(Events("lose_level"), reported + 1);
		reviveService->able = true;
	}
}

TEST_F(OutcomeHandlersTest, LeaveActsOnlyWhileTheLevelIsOpen)
{
	Press(*runtime.TryFind("LeaveButton"));
	runtime.RunFrames(4);
	auto* leave = Open<ConfirmExitGameFieldPopup>();
	ASSERT_NE(leave, nullptr);
	// The level is won while the leave popup is already open, so the confirm button itself has to
	// look at the state when it is pressed.
	levelState->ChangeState(LevelState::Win);
	PressIn(*leave, "ConfirmButton");
	EXPECT_EQ(hearts.count, 5) << "a won level is not given up";
	EXPECT_EQ(Events("lose_level"), 0);
	PressIn(*leave, "NoButton");
	runtime.Frame(Frame);
	EXPECT_EQ(Open<ConfirmExitGameFieldPopup>(), nullptr);
}

}
