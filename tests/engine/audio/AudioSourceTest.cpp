/*
 * Checks an AudioSource through what its AudioSystem reports: the record of requests, the number
 * of voices and, for muting, the mixed samples. Voices end as runtime frames pass, without a Mix
 * call, so lengths can be measured in game time. The fixture gives each test one source on a fresh
 * runtime, and Tone makes the clips it plays.
 */
#include "engine/audio/AudioSource.h"

#include "engine/AudioSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using engine::AudioClip;
using engine::AudioRequestKind;
using engine::AudioSource;

constexpr float Frame = 1.0F / 100.0F;

// At the default rate 0.5 s gives 500 samples; the constant value makes audible output easy to
// tell from silence.
std::shared_ptr<AudioClip> Tone(const std::string& key, float seconds, int rate = 1000)
{
	return std::make_shared<AudioClip>(key, std::vector<float>(static_cast<std::size_t>(seconds * static_cast<float>(rate)), 0.5F), rate);
}

class AudioSourceTest : public ::testing::Test {
protected:
	// Game seconds until the source falls quiet, measured frame by frame.
	float SecondsUntilQuiet(int maxFrames = 1000)
	{
		// The source is checked after each frame, so the result comes in whole frames; -1 means it
		// never fell quiet, which no expected length matches.
		for (int frame = 1; frame <= maxFrames; ++frame) {
			runtime.Frame(Frame);
			if (!source.isPlaying())
				return static_cast<float>(frame) * Frame;
		}
		return -1.0F;
	}

	engine::Runtime runtime;
	// Made from runtime, so it has to be declared after it.
	AudioSource& source = runtime.CreateGameObject("Sfx").AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, RecordsEveryRequestWithClipVolumePitchTimeAndSource)
{
	// Moves the clock off 0, so that the time stored with a request is a real reading.
	runtime.RunFrames(3, Frame);
	source.SetVolume(0.8F);
	source.SetPitch(1.1F);
	source.PlayOneShot(Tone("cow_1", 1), 0.5F);
	source.SetClip(Tone("Casual_Acoustic_Stroll_60", 1));
	source.Play();
	source.Stop();

	const auto& requests = runtime.audio().requests();
	ASSERT_EQ(requests.size(), 3U);
	struct Expected {
		AudioRequestKind what;
		const char* key;
		float volume;
	};
	// A one-shot's own scale multiplies the source volume, 0.8 * 0.5 = 0.4; Play and Stop carry
	// the source volume alone.
	const Expected expected[] = {
		{AudioRequestKind::PlayOneShot, "cow_1", 0.4F},
		{AudioRequestKind::Play, "Casual_Acoustic_Stroll_60", 0.8F},
		{AudioRequestKind::Stop, "Casual_Acoustic_Stroll_60", 0.8F},
	};
	for (std::size_t i = 0; i < requests.size(); ++i) {
		SCOPED_TRACE(i);
		EXPECT_EQ(requests[i].what, expected[i].what);
		EXPECT_EQ(requests[i].clipKey, expected[i].key);
		EXPECT_FLOAT_EQ(requests[i].volume, expected[i].volume);
		EXPECT_FLOAT_EQ(requests[i].pitch, 1.1F);
		EXPECT_NEAR(requests[i].time, runtime.time().time(), 1e-9);
		EXPECT_EQ(requests[i].source, "Sfx");
	}
	EXPECT_GT(runtime.time().time(), 0.0);
	runtime.audio().ClearRequests();
	EXPECT_TRUE(runtime.audio().requests().empty());
}

TEST_F(AudioSourceTest, TheRequestRecordStaysBoundedAndKeepsTheNewest)
{
	const auto clip = Tone("button_click", 0.01F);
	const std::size_t played = engine::AudioSystem::RequestRecordLimit * 3 + 7;
	std::size_t largest = 0;
	for (std::size_t i = 0; i < played; ++i) {
		// The pitch serves as a serial number, so the entries that remain show which requests were
		// kept.
		source.SetPitch(1.0F + static_cast<float>(i) * 1e-4F);
		source.PlayOneShot(clip);
		largest = std::max(largest, runtime.audio().requests().size());
	}
	const auto& requests = runtime.audio().requests();
	EXPECT_LE(largest, engine::AudioSystem::RequestRecordLimit);
	// The record may drop several old entries at once, but at least three quarters of the limit
	// must remain.
	EXPECT_GE(requests.size(), engine::AudioSystem::RequestRecordLimit * 3 / 4);
	EXPECT_FLOAT_EQ(requests.back().pitch, 1.0F + static_cast<float>(played - 1) * 1e-4F) << "the newest is kept last";
	EXPECT_FLOAT_EQ(requests[requests.size() - 2].pitch, 1.0F + static_cast<float>(played - 2) * 1e-4F);
}

TEST_F(AudioSourceTest, OneShotLastsItsLengthDividedByPitch)
{
	struct Case {
		float pitch;
		float expectedSeconds;
	};
	for (const Case& c : {Case{1.0F, 0.5F}, Case{2.0F, 0.25F}, Case{0.5F, 1.0F}}) {
		SCOPED_TRACE(c.pitch);
		source.SetPitch(c.pitch);
		source.PlayOneShot(Tone("star_get", 0.5F));
		EXPECT_TRUE(source.isPlaying());
		// The slack of just over one frame covers the frame in which the end is noticed.
		EXPECT_NEAR(SecondsUntilQuiet(), c.expectedSeconds, Frame * 1.01F);
	}
}

TEST_F(AudioSourceTest, OneShotsOverlapWhilePlayRestartsTheMainClip)
{
	const auto pop = Tone("open_popup", 0.3F);
	source.PlayOneShot(pop);
	runtime.RunFor(0.1F, Frame);
	source.PlayOneShot(pop);
	EXPECT_EQ(runtime.audio().voiceCount(), 2) << "the second one-shot sounds over the first";

	source.SetClip(Tone("music", 1.0F));
	source.Play();
	// The one-shots began at 0 and 0.1 s and last 0.3, so both are over by 0.6, when Play is
	// called again.
	runtime.RunFor(0.5F, Frame);
	EXPECT_NEAR(source.time(), 0.5F, 2 * Frame);
	source.Play();
	EXPECT_NEAR(source.time(), 0.0F, 1e-6F) << "playing the same clip again restarts it";
	EXPECT_EQ(runtime.audio().voiceCount(), 1) << "the one-shots have ended, one main clip remains";

	source.Stop();
	EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, LoopingGoesOnUntilStoppedAndDisablingSilencesEverything)
{
	source.SetClip(Tone("lobby", 0.2F));
	source.SetLoop(true);
	source.Play();
	source.PlayOneShot(Tone("click", 0.1F));
	runtime.RunFor(1.0F, Frame);
	EXPECT_TRUE(source.isPlaying());
	EXPECT_EQ(runtime.audio().voiceCount(), 1) << "one-shots never loop";

	source.SetEnabled(false);
	EXPECT_FALSE(source.isPlaying());
	source.SetEnabled(true);
	EXPECT_FALSE(source.isPlaying()) << "enabling again does not replay";
}

TEST_F(AudioSourceTest, SourceRoutedToAMutedMixerIsStillPlayingButSilent)
{
	engine::AudioMixer& mixer = runtime.audio().CreateMixer("Master");
	mixer.ExposeParameter("MasterVolume");
	source.SetOutputMixer(&mixer);
	mixer.SetFloat("MasterVolume", -80);
	source.PlayOneShot(Tone("chicken_1", 0.5F));
	EXPECT_TRUE(source.isPlaying());
	std::vector<float> out(64);
	runtime.audio().Mix(out, 1, 1000);
	for (float sample : out)
		ASSERT_EQ(sample, 0.0F);

	mixer.SetFloat("MasterVolume", 0);
	// The first Mix used 64 of the voice's 500 samples, so enough remain to be heard once the gain
	// is back at 1.
	runtime.audio().Mix(out, 1, 1000);
	EXPECT_FLOAT_EQ(out[0], 0.5F) << "unmuting lets the same voice be heard";
}

TEST_F(AudioSourceTest, PlayWithoutAClipAndOneShotWithoutAClipPlayNothing)
{
	engine::LogCapture log;
	source.Play();
	source.PlayOneShot(nullptr);
	EXPECT_FALSE(source.isPlaying());
	EXPECT_TRUE(runtime.audio().requests().empty());
	// The two calls together give one warning.
	EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

}
