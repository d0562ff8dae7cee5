#include "framework/Data/ConfigRecordChecks.h"

#include "framework/Data/BoosterData.h"
#include "framework/Data/EconomyConfig.h"
#include "framework/Data/Quest/QuestData.h"

#include <utility>

namespace Kestrane::Data {

namespace {

std::string Below(int value, int least) { return "is " + std::to_string(value) + ", below " + std::to_string(least); }

}

std::optional<RecordProblem> ConfigRecordChecks::CheckQuest(const Quest::QuestData& quest, const std::set<std::string>& earlierIds)
{
	const auto stage = quest.Stage();
	if (!stage)
		return RecordProblem{"id", "has no stage number"};
	if (*stage < 0)
		return RecordProblem{"id", "has the negative stage " + std::to_string(*stage)};
	if (earlierIds.contains(quest.id))
		return RecordProblem{"id", "is the id of an earlier record"};
	if (quest.price < 0)
		return RecordProblem{"price", Below(quest.price, 0)};
	return std::nullopt;
}

std::optional<RecordProblem> ConfigRecordChecks::CheckBooster(const BoosterData& booster)
{
	const std::pair<const char*, int> amounts[] = {
		{"priceCoin", booster.priceCoin}, {"getPerCoin", booster.getPerCoin}, {"getPerReward", booster.getPerReward}};
	for (const auto& [field, value] : amounts)
		if (value < 0)
			return RecordProblem{field, Below(value, 0)};
	return std::nullopt;
}

std::vector<RecordProblem> ConfigRecordChecks::CheckEconomy(const EconomyConfig& economy)
{
	std::vector<RecordProblem> problems;
	if (economy.StartHearts < 1)
		problems.push_back({"StartHearts", Below(economy.StartHearts, 1)});
	if (economy.TimeToGetHeart < 1)
		problems.push_back({"TimeToGetHeart", Below(economy.TimeToGetHeart, 1)});
	const std::pair<const char*, int> amounts[] = {{"MoneyForWin", economy.MoneyForWin},
		{"MoneyForWinAds", economy.MoneyForWinAds}, {"ReviveCost", economy.ReviveCost}, {"RefillCost", economy.RefillCost}};
	for (const auto& [field, value] : amounts)
		if (value < 0)
			problems.push_back({field, Below(value, 0)});
	return problems;
}

}
