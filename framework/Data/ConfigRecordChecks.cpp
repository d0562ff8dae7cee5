/*
 * Tests the numbers and ids of configuration records against their lower limits and reports misses
 * by field name. Quest and booster checks stop at the first miss, while the economy check collects
 * them all, so an empty list means it passed.
 */
#include "framework/Data/ConfigRecordChecks.h"

#include "framework/Data/BoosterData.h"
#include "framework/Data/EconomyConfig.h"
#include "framework/Data/Quest/QuestData.h"

#include <utility>

namespace Kestrane::Data {

std::optional<FieldMiss> ConfigRecordChecks::CheckQuest(const Quest::QuestData& quest, const std::set<std::string>& earlierIds)
{
	const auto stage = quest.Stage();
	if (!stage)
		return FieldMiss{"id", "has no stage number"};
	if (*stage < 0)
		return FieldMiss{"id", "has the negative stage " + std::to_string(*stage)};
	// Nothing is added to the set here; the caller must insert each id before checking the next
	// quest.
	if (earlierIds.contains(quest.id))
		return FieldMiss{"id", "is the id of an earlier record"};
	if (auto problem = RangeProblem(quest.price, 0))
		return FieldMiss{"price", std::move(*problem)};
	return std::nullopt;
}

std::optional<FieldMiss> ConfigRecordChecks::CheckBooster(const BoosterData& booster)
{
	// The order decides which miss is reported: with a negative priceCoin and a negative
	// getPerCoin, only priceCoin is named.
	const std::pair<const char*, int> amounts[] = {
		{"priceCoin", booster.priceCoin}, {"getPerCoin", booster.getPerCoin}, {"getPerReward", booster.getPerReward}};
	for (const auto& [field, value] : amounts)
		if (auto problem = RangeProblem(value, 0))
			return FieldMiss{field, std::move(*problem)};
	return std::nullopt;
}

std::vector<FieldMiss> ConfigRecordChecks::CheckEconomy(const EconomyConfig& economy)
{
	struct Amount {
		const char* field;
		int value;
		int least;
	};
	// The last number is the smallest accepted value: 0 is refused for StartHearts but accepted
	// for MoneyForWin.
	const Amount amounts[] = {{"StartHearts", economy.StartHearts, 1}, {"TimeToGetHeart", economy.TimeToGetHeart, 1},
		{"MoneyForWin", economy.MoneyForWin, 0}, {"MoneyForWinAds", economy.MoneyForWinAds, 0},
		{"ReviveCost", economy.ReviveCost, 0}, {"RefillCost", economy.RefillCost, 0}};
	std::vector<FieldMiss> problems;
	for (const Amount& amount : amounts)
		if (auto problem = RangeProblem(amount.value, amount.least))
			problems.push_back({amount.field, std::move(*problem)});
	return problems;
}

}
