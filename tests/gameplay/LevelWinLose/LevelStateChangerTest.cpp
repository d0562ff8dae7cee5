/*
 * Pins how a level state change is announced: a different state raises the event and is logged,
 * while a request for the current state does neither. Listeners get no argument and ask the
 * changer, so a nested change shows through to them.
 */
#include "gameplay/LevelWinLose/LevelStateChanger.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

namespace {

using namespace Kestrane::GameLogic;

TEST(LevelStateChanger, AnnouncesANewStateOnceAndIgnoresTheCurrentOne)
{
	LevelStateChanger changer;
	int raised = 0;
	changer.OnStateChanged().Add([&] { ++raised; });
	engine::LogCapture log;
	changer.ChangeState(LevelState::Going);
	EXPECT_EQ(raised, 0);
	EXPECT_FALSE(log.Contains("Current Level State"));
	changer.ChangeState(LevelState::TryRevive);
	changer.ChangeState(LevelState::TryRevive);
	EXPECT_EQ(raised, 1);
	EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Current Level State: TryRevive"));
	EXPECT_EQ(changer.State(), LevelState::TryRevive);
}

TEST(LevelStateChanger, AListenerThatChangesTheStateAgainIsSeenByTheLaterListeners)
{
	LevelStateChanger changer;
	LevelState seenLater = LevelState::Going;
	changer.OnStateChanged().Add([&] {
		if (changer.State() == LevelState::TryRevive)
			changer.ChangeState(LevelState::Lose);
	});
	// Overwritten at each raise, so the check sees the last call, made after the nested change.
	changer.OnStateChanged().Add([&] { seenLater = changer.State(); });
	changer.ChangeState(LevelState::TryRevive);
	EXPECT_EQ(seenLater, LevelState::Lose);
}

}
