/*
 * Checks that the vibration service taps the haptics only while the loaded setting is on, and that
 * turning it off reaches the saved tree. One service goes through load, tap, turn-off, save and
 * dispose, so each step relies on the state left before it.
 */
#include "framework/SDK/Vibration/VibroService.h"

#include "engine/Log.h"
#include "tests/framework/Infrastracture/Services/Saving/FakeSaveLoadService.h"

#include <gtest/gtest.h>

namespace {

using Kestrane::Infastructure::LoggedHaptics;
using Kestrane::Infastructure::VibroService;

TEST(VibroService, TapsOnlyWhileTheSettingIsOnAndKeepsItInTheSave)
{
	engine::LogCapture log;
	FakeSaveLoadService saves;
	LoggedHaptics haptics;
	VibroService vibro;
	vibro.Construct(saves);
	vibro.SetHaptics(&haptics);
	EXPECT_FALSE(vibro.TryVibrate()) << "off until the saved flag is read";

	saves.tree->SettingsData->Vibro = true;
	saves.Load();
	EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "True"));
	EXPECT_TRUE(vibro.TryVibrate());
	EXPECT_EQ(haptics.taps(), 1);
	EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Vibro"));

	// Cleared so that the empty-log check covers only the turn-off and the refused tap.
	log.Clear();
	vibro.TurnOff();
	EXPECT_FALSE(vibro.TryVibrate());
	EXPECT_EQ(haptics.taps(), 1);
	EXPECT_TRUE(log.Entries().empty());
	saves.Save();
	EXPECT_FALSE(saves.tree->SettingsData->Vibro);

	vibro.Dispose();
	EXPECT_TRUE(saves.writers.empty());
}

}
