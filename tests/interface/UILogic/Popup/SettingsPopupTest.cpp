/*
 * Checks that the settings switches take their position from the running audio and vibration
 * services and pass each press on to them at once. The saved settings tree is a separate state
 * that a press does not touch. Tests set or change these states, open the popup through the rig
 * and compare the toggles' values, their visible parts and the services.
 */
#include "interface/UILogic/Popup/SettingsPopup.h"
#include "interface/UILogic/Popup/ToggleButton.h"

#include "tests/interface/OutcomeTestKit.h"

#include "engine/AudioSystem.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace OutcomeTestKit;
using Kestrane::GameLogic::SettingsPopup;
using Kestrane::GameLogic::ToggleButton;

class SettingsPopupTest : public ::testing::Test, public OutcomeRig {
protected:
	// This helper and the two below follow pointers without a check, so the names passed in must
	// exist in the popup's template.
	static ToggleButton& Toggle(const SettingsPopup& popup, const char* name)
	{
		return Part(popup, name)->GetComponent<ToggleButton>();
	}
	static engine::GameObject& Switch(const ToggleButton& toggle)
	{
		return toggle.transform().TryFind("Switch")->gameObject();
	}
	static bool Shows(const ToggleButton& toggle, const char* view)
	{
		return Switch(toggle).transform().TryFind(view)->gameObject().activeSelf();
	}
};

TEST_F(SettingsPopupTest, SwitchesOpenOnTheServicesLiveStateNotTheSavedOne)
{
	struct Case {
		const char* name;
		bool savedSound;
		bool savedVibro;
		bool liveSound;
		bool liveVibro;
	};
	const Case cases[] = {
		{"all on", true, true, true, true},
		{"turned off since the last save", true, true, false, false},
		{"turned on since the last save", false, false, true, true},
		{"mixed", true, false, false, true},
	};
	auto& audio = runtime.projectContainer().Resolve<Kestrane::Audio::AudioService>();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		// Saved and live values are set apart before the popup opens, since a switch takes its
		// position at opening. In the second case both are saved as on but live as off, and the
		// switches must show off.
		tree->SettingsData->Sound = c.savedSound;
		tree->SettingsData->Vibro = c.savedVibro;
		audio.ChangeSoundState(c.liveSound);
		vibro.enabled = c.liveVibro;
		const engine::Ref<SettingsPopup> popup = Show<SettingsPopup>(POPUP::PopupSettings);
		ASSERT_TRUE(popup);
		const ToggleButton& sounds = Toggle(*popup, "SoundsToggle");
		const ToggleButton& haptics = Toggle(*popup, "HapticsToggle");
		EXPECT_EQ(sounds.IsActive(), c.liveSound);
		EXPECT_EQ(Shows(sounds, "On"), c.liveSound);
		EXPECT_EQ(Shows(sounds, "OnIcon"), c.liveSound);
		EXPECT_EQ(Shows(sounds, "Off"), !c.liveSound);
		EXPECT_EQ(Shows(sounds, "OffIcon"), !c.liveSound);
		EXPECT_EQ(haptics.IsActive(), c.liveVibro);
		EXPECT_EQ(audio.soundState(), c.liveSound) << "opening the popup changes no setting";
		EXPECT_EQ(vibro.enabled, c.liveVibro);
		// Closing the popup and running a frame makes the next case open a new one, which reads
		// the services afresh.
		popup->Close();
		runtime.Frame(Frame);
	}
}

TEST_F(SettingsPopupTest, PressingASwitchTwiceFlipsItBackAndTheServicesFollowAtOnce)
{
	auto& audio = runtime.projectContainer().Resolve<Kestrane::Audio::AudioService>();
	const engine::Ref<SettingsPopup> popup = Show<SettingsPopup>(POPUP::PopupSettings);
	ASSERT_TRUE(popup);
	ToggleButton& sounds = Toggle(*popup, "SoundsToggle");
	// Records each raise in order, so the later comparison with false, true shows one event per
	// press, carrying the new state.
	std::vector<bool> raised;
	auto connection = sounds.OnStateChanged.Connect([&](bool state) { raised.push_back(state); });
	Press(Switch(sounds));
	EXPECT_FALSE(audio.soundState());
	EXPECT_TRUE(tree->SettingsData->Sound) << "the saved tree changes only at the next save";
	Press(Switch(sounds));
	EXPECT_TRUE(audio.soundState());
	EXPECT_EQ(raised, (std::vector<bool>{false, true}));

	ToggleButton& haptics = Toggle(*popup, "HapticsToggle");
	Press(Switch(haptics));
	EXPECT_FALSE(vibro.enabled);
	// This third press leaves sound off again after off and on, so both live settings are off when
	// the popup closes.
	Press(Switch(sounds));
	popup->Close();
	runtime.Frame(Frame);

	// Reopened before any save: the player's last choices, not the saved ones.
	const engine::Ref<SettingsPopup> again = Show<SettingsPopup>(POPUP::PopupSettings);
	ASSERT_TRUE(again);
	EXPECT_FALSE(Toggle(*again, "SoundsToggle").IsActive());
	EXPECT_FALSE(Toggle(*again, "HapticsToggle").IsActive());
}

}
