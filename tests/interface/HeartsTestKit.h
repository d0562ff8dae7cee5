/*
 * Gives tests hand-driven services whose state sits in public fields, while counters and lists
 * record what the code under test asked for. Writing a field raises no event, so a test that needs
 * listeners to react has to use a method or raise the event itself. An advertisement takes two
 * steps: a request stores its action, and the test later delivers or drops it.
 */
#pragma once
// Stand-ins for the hearts, the reward service, the game flow and the lobby popups that the hearts
// display, the play button and the refill buttons talk to.
#include "framework/Heart/IHeartRegenService.h"
#include "framework/Heart/IHearthService.h"
#include "framework/Infrastracture/IGameBehaviour.h"
#include "framework/SDK/Ads/IRewardService.h"
#include "interface/UILogic/Popup/IPopupServiceLobbyFacade.h"
#include "interface/UILogic/Popup/OutOfLivesPopup.h"
#include "interface/UILogic/Popup/QuestPopup.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace HeartsTestKit {

class FakeHearts final : public Kestrane::Infastructure::IHearthService {
public:
	[[nodiscard]] int Count() const override { return count; }
	[[nodiscard]] int Max() const override { return max; }
	[[nodiscard]] bool IsMax() const override { return count >= max; }
	[[nodiscard]] engine::Event<>& OnUpdated() override { return updated; }
	void SpendHearth() override
	{
		// At zero hearts nothing is taken, yet the event is still raised.
		if (count > 0)
			--count;
		updated.Raise();
	}
	bool TryAddHearth() override
	{
		// Counted before the limit is tested, so refused attempts show up too; a refusal raises no
		// event.
		++addCalls;
		if (IsMax())
			return false;
		++count;
		updated.Raise();
		return true;
	}
	// Lifts the limit only: 5 of 5 becomes 5 of 6, so IsMax turns false, and no event is raised.
	void AddMax() override { ++max; }

	void Set(int value)
	{
		// Not held to the range 0 to max, so a test can set any count.
		count = value;
		updated.Raise();
	}

	int count = 5;
	int max = 5;
	int addCalls = 0;
	engine::Event<> updated;
};

class FakeRegen final : public Kestrane::Infastructure::IHeartRegenService {
public:
	[[nodiscard]] engine::Event<int>& OnIncreameantHearts() override { return increased; }
	[[nodiscard]] std::string LeftTimeToString() const override { return left; }
	void Resume() override {}
	void Stop() override {}

	std::string left = "29:59";
	engine::Event<int> increased;
};

/// Coins compared strictly against the price, and an advertisement whose reward the test delivers.
class FakeReward final : public Kestrane::Infastructure::IRewardService {
public:
	[[nodiscard]] bool CanShowReward() override { return adReady; }
	bool GetReward(int price) override
	{
		// Recorded even when refused. With 100 coins a price of 100 fails; with 101 it passes and
		// leaves 1 coin.
		prices.push_back(price);
		if (coins <= price)
			return false;
		coins -= price;
		return true;
	}
	bool GetRewardAds(std::function<void()> action, Kestrane::Infastructure::Placement placement) override
	{
		placements.push_back(placement);
		if (!adReady)
			return false;
		pending = std::move(action);
		return true;
	}
	[[nodiscard]] bool HasEnoughMoneyForReward(int price) override
	{
		// Shares the list with GetReward, so a caller that checks and then buys leaves two
		// entries.
		prices.push_back(price);
		return coins > price;
	}
	[[nodiscard]] engine::Event<>& OnRewardedAdClosed() override { return closed; }
	void DeliverReward()
	{
		// The action is taken out of pending before it runs, so a second delivery does nothing and
		// the action may itself request another advertisement.
		if (auto action = std::exchange(pending, {}))
			action();
	}
	/// The advertisement ends; without a delivered reward its action never runs.
	void CloseAd()
	{
		pending = {};
		closed.Raise();
	}

	bool adReady = true;
	int coins = 0;
	std::vector<int> prices;
	std::vector<Kestrane::Infastructure::Placement> placements;
	std::function<void()> pending;
	engine::Event<> closed;
};

class FakeGameBehaviour final : public Kestrane::Infastructure::IGameBehaviour {
public:
	void GoToLoby() override { ++lobbyTrips; }
	void LoadLevel() override
	{
		// Counted first, so onLoad already sees the new number.
		++loads;
		if (onLoad)
			onLoad();
	}
	int loads = 0;
	int lobbyTrips = 0;
	std::function<void()> onLoad;
};

class FakeLobbyFacade final : public Kestrane::GameLogic::IPopupServiceLobbyFacade {
public:
	[[nodiscard]] engine::Event<Kestrane::GameLogic::QuestPopup&>& OnOpenedQuestPopup() override { return opened; }
	engine::Task<engine::Ref<Kestrane::GameLogic::OutOfLivesPopup>> GetOutOfLifesPopup() override
	{
		++outOfLivesAsked;
		// The task ends with an empty reference, so the caller has to cope without a popup.
		co_return engine::Ref<Kestrane::GameLogic::OutOfLivesPopup>();
	}
	engine::Task<engine::Ref<Kestrane::GameLogic::QuestPopup>> GetQuestPopup() override
	{
		co_return engine::Ref<Kestrane::GameLogic::QuestPopup>();
	}
	int outOfLivesAsked = 0;
	engine::Event<Kestrane::GameLogic::QuestPopup&> opened;
};

}
