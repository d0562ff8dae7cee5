#pragma once
#include "framework/SDK/Ads/Placement.h"

#include "engine/Event.h"

#include <functional>

namespace Kestrane::Infastructure {

/// Rewarded advertisements and the coin alternative to them.
class IRewardService {
public:
	virtual ~IRewardService() = default;
	/// A rewarded advertisement is ready to show (callers poll it every frame).
	[[nodiscard]] virtual bool CanShowReward() = 0;
	/// Spends `price` coins when the wallet holds more than the price; returns whether it did.
	virtual bool GetReward(int price) = 0;
	/// Shows an advertisement when one is ready; `action` runs later, once, when its reward is granted.
	virtual bool GetRewardAds(std::function<void()> action, Placement placement) = 0;
	/// The coin count is strictly greater than `price`.
	[[nodiscard]] virtual bool HasEnoughMoneyForReward(int price) = 0;
	/// Raised once when an advertisement that GetRewardAds showed is over, granted or not; a granted
	/// reward's action has run by then.
	[[nodiscard]] virtual engine::Event<>& OnRewardedAdClosed() = 0;
};

}
