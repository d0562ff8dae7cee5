/*
 * Checks what a press on a wrapped button sets off: the press sound, then the button's own action,
 * then the OnClicked listeners. The fixture places the engine button and the wrapper on one object
 * and drives them through OnPointerClick. The action and the listener write to a shared journal,
 * while sounds are counted from the audio system's requests.
 */
#include "framework/Popup/ButtonWraper.h"

#include "content/Popups/FrameworkTemplates.h"
#include "engine/AudioSystem.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "framework/Audio/AudioService.h"
#include "framework/Popup/CloseCurrentPopupButton.h"
#include "tests/framework/Popup/PopupTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Kestrane::Infastructure::ButtonWraper;
using Kestrane::Infastructure::CloseCurrentPopupButton;
using PopupTestKit::Journal;

class JournalButton final : public ButtonWraper {
public:
	Journal* journal = nullptr;
	engine::AudioSystem* audio = nullptr;

protected:
	void OnClickHandler() override
	{
		// An audio request that already exists when the action runs proves that the sound came
		// first, since the journal alone can't show sounds.
		const bool soundFirst = audio != nullptr && !audio->requests().empty();
		journal->push_back(soundFirst ? "action after sound" : "action");
	}
};

class ButtonWraperTest : public ::testing::Test {
protected:
	ButtonWraperTest()
	{
		audio = &Kestrane::Content::CreateAudioService(runtime);
		engine::GameObject& object = runtime.CreateGameObject("Button");
		button = &object.AddComponent<engine::Button>();
		wraper = &object.AddComponent<JournalButton>();
		wraper->journal = &journal;
		wraper->audio = &runtime.audio();
		wraper->Construct(*audio);
		wraper->OnClicked.Add([this] { journal.push_back("clicked"); });
	}

	[[nodiscard]] int PressSounds() const
	{
		const auto& requests = runtime.audio().requests();
		return static_cast<int>(std::count_if(requests.begin(), requests.end(),
			[](const engine::AudioRequest& request) { return request.clipKey == "button_press"; }));
	}

	// Mutable so that the const PressSounds can reach the audio system through a non-const
	// runtime.
	mutable engine::Runtime runtime;
	Kestrane::Audio::AudioService* audio = nullptr;
	engine::Button* button = nullptr;
	JournalButton* wraper = nullptr;
	Journal journal;
};

TEST_F(ButtonWraperTest, APressPlaysTheSoundThenRunsTheActionThenTellsListeners)
{
	button->OnPointerClick();
	EXPECT_EQ(journal, (Journal{"action after sound", "clicked"}));
	EXPECT_EQ(PressSounds(), 1);
	button->OnPointerClick();
	EXPECT_EQ(PressSounds(), 2) << "no debouncing";
}

// Enabling must add exactly one subscription and disabling must remove it. After off, on, off, on,
// a single press gives two journal entries, the action and the listener, and one sound. A leftover
// subscription would double them.
TEST_F(ButtonWraperTest, ListensOnlyWhileEnabledAndNeverTwice)
{
	wraper->SetEnabled(false);
	button->OnPointerClick();
	EXPECT_TRUE(journal.empty());
	EXPECT_EQ(PressSounds(), 0);

	wraper->SetEnabled(true);
	wraper->SetEnabled(false);
	wraper->SetEnabled(true);
	button->OnPointerClick();
	EXPECT_EQ(journal.size(), 2U);
	EXPECT_EQ(PressSounds(), 1);
}

// The plain wrapper has no action of its own, so the sound and the event must not depend on an
// override.
TEST_F(ButtonWraperTest, TheBaseButtonStillSoundsAndReportsAPress)
{
	engine::GameObject& object = runtime.CreateGameObject("Plain");
	auto& plainButton = object.AddComponent<engine::Button>();
	auto& plain = object.AddComponent<ButtonWraper>();
	plain.Construct(*audio);
	int clicked = 0;
	plain.OnClicked.Add([&] { ++clicked; });
	plainButton.OnPointerClick();
	EXPECT_EQ(clicked, 1);
	EXPECT_EQ(PressSounds(), 1);
}

TEST_F(ButtonWraperTest, CloseCurrentPopupButtonClosesItsPopupEvenWhenItIsNotCurrent)
{
	engine::GameObject& popupObject = runtime.CreateGameObject("TestPopup1");
	auto& popup = popupObject.AddComponent<PopupTestKit::JournalPopup>();
	popup.journal = &journal;
	engine::GameObject& closeObject = runtime.CreateGameObject("Close", &popupObject.transform());
	auto& closeButton = closeObject.AddComponent<engine::Button>();
	// The button is given its popup directly. This test sets up no popup service and never shows
	// the popup, so the close can't rely on the popup being current.
	closeObject.AddComponent<CloseCurrentPopupButton>(&popup);

	closeButton.OnPointerClick();
	EXPECT_EQ(journal, (Journal{"close:TestPopup1"}));
}

}
