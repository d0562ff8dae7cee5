/*
 * Translates game moments into named events with text parameters and passes them to the inherited
 * Send, which delivers each to both SDK layers. Only losing a level asks for the forced flush.
 * Events without details pass nullopt instead of an empty list.
 */
#include "framework/SDK/Analytics/WyntoroAnalytics.h"

#include "engine/Log.h"

#include <string>

namespace Kestrane::Analytics {

namespace {

EventParameters LevelParameters(int levelNumber)
{
	// Event parameters hold text, so level 7 is written as the string "7", not as a number.
	return {{"levelNumber", std::to_string(levelNumber)}};
}

EventParameters PlacementParameters(Infastructure::Placement placement)
{
	return {{"placement", Infastructure::ToString(placement)}};
}

}

void WyntoroAnalytics::FirstAppLunch()
{
	Send("first_app_launch", std::nullopt, false);
}

void WyntoroAnalytics::StarLevel(int levelNumber)
{
	Send("start_level", LevelParameters(levelNumber), false);
}

void WyntoroAnalytics::CompleteLevel(int levelNumber)
{
	Send("complete_level", LevelParameters(levelNumber), false);
}

void WyntoroAnalytics::LoseLevel(int levelNumber)
{
	engine::Log::Warning("lose_level");
	Send("lose_level", LevelParameters(levelNumber), true);
}

void WyntoroAnalytics::AdRewardedLoaded()
{
	Send("ad_rewarded_loaded", std::nullopt, false);
}

void WyntoroAnalytics::AdRewardedShown(Infastructure::Placement placement)
{
	Send("ad_rewarded_shown", PlacementParameters(placement), false);
}

void WyntoroAnalytics::AdRewardedCompleted(Infastructure::Placement placement)
{
	Send("ad_rewarded_completed", PlacementParameters(placement), false);
}

void WyntoroAnalytics::RewardShown(int count)
{
	// A count of 5 gives 5th_rewarded: the count is part of the event name, not a parameter.
	Send(std::to_string(count) + "th_rewarded", std::nullopt, false);
}

}
