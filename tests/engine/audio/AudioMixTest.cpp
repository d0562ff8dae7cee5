/*
 * Checks the arithmetic of the mixer and of AudioSystem::Mix without a sound device: clips are
 * built from known numbers, started as voices, and mixed into a plain buffer whose samples are
 * compared with sums worked out by hand. Each Mix call also moves the voices forward, so a test
 * that mixes several times needs clips long enough to last.
 */
#include "engine/AudioSystem.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioSystem;
using engine::VoiceSettings;

std::shared_ptr<AudioClip> Constant(float value, int frames, int rate = 100)
{
	return std::make_shared<AudioClip>("constant", std::vector<float>(static_cast<std::size_t>(frames), value), rate);
}

std::vector<float> MixMono(AudioSystem& audio, int frames, int rate = 100)
{
	std::vector<float> out(static_cast<std::size_t>(frames));
	audio.Mix(out, 1, rate);
	return out;
}

TEST(AudioMixer, DecibelsBecomeGainWithMinusEightySilent)
{
	struct Case {
		float decibels;
		float gain;
	};
	// Gain is 10^(dB / 20): -20 gives 0.1 and -6.0206 gives 0.5. At -80 the formula would still
	// give 0.0001, but the mixer treats -80 and below as silence. The last row's value is read
	// again after the loop.
	const Case cases[] = {{0, 1}, {-6.0206F, 0.5F}, {-20, 0.1F}, {-80, 0}, {-200, 0}, {6.0206F, 2}};
	AudioMixer mixer("Main");
	mixer.ExposeParameter("MasterVolume");
	for (const Case& c : cases) {
		SCOPED_TRACE(c.decibels);
		ASSERT_TRUE(mixer.SetFloat("MasterVolume", c.decibels));
		EXPECT_NEAR(mixer.Gain(), c.gain, 1e-4F);
	}
	EXPECT_EQ(mixer.GetFloat("MasterVolume"), 6.0206F);
	EXPECT_TRUE(mixer.SetFloat("MasterVolume", 100));
	EXPECT_EQ(mixer.GetFloat("MasterVolume"), AudioMixer::MaxDecibels);
}

TEST(AudioMixer, UnknownOrNonNumericValuesWarnAndChangeNothing)
{
	AudioMixer mixer("Main");
	mixer.ExposeParameter("MasterVolume", -6.0206F);
	engine::LogCapture log;
	EXPECT_FALSE(mixer.SetFloat("Master", -80));
	EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Master"));
	// NaN is refused too, so the gain stays at the 0.5 that -6.0206 dB gives.
	EXPECT_FALSE(mixer.SetFloat("MasterVolume", std::numeric_limits<float>::quiet_NaN()));
	EXPECT_EQ(mixer.GetFloat("Master"), std::nullopt);
	EXPECT_NEAR(mixer.Gain(), 0.5F, 1e-4F);
	mixer.ExposeParameter("MasterVolume");
	EXPECT_EQ(mixer.GetFloat("MasterVolume"), -6.0206F) << "exposing again keeps the value";
}

TEST(AudioMix, SumsVoicesScaledByVolumeAndMixerThenClamps)
{
	AudioSystem audio;
	AudioMixer& mixer = audio.CreateMixer("Main");
	mixer.ExposeParameter("MasterVolume");
	audio.StartVoice(VoiceSettings{Constant(0.5F, 10), 0.5F, 1, false, &mixer});
	audio.StartVoice(VoiceSettings{Constant(0.2F, 10), 1.0F, 1, false, nullptr});
	// 0.5 * 0.5 at gain 1 from the mixer's voice, plus 0.2 from the other.
	EXPECT_NEAR(MixMono(audio, 1)[0], 0.45F, 1e-6F);

	// The voice already sounding follows the mixer's new gain.
	mixer.SetFloat("MasterVolume", -80);
	EXPECT_NEAR(MixMono(audio, 1)[0], 0.2F, 1e-6F) << "only the voice outside the mixer is heard";

	audio.StartVoice(VoiceSettings{Constant(0.9F, 10), 1, 1, false, nullptr});
	audio.StartVoice(VoiceSettings{Constant(-0.9F, 10), 1, 1, false, nullptr, 0, true, 0.1F});
	EXPECT_FLOAT_EQ(MixMono(audio, 1)[0], 1.0F) << "0.2 + 0.9 - 0.09 clamps to 1";
}

TEST(AudioMix, MasterAtMinusEightyIsExactlySilent)
{
	AudioSystem audio;
	AudioMixer& mixer = audio.CreateMixer("Main");
	mixer.ExposeParameter("MasterVolume", -80);
	audio.StartVoice(VoiceSettings{Constant(1.0F, 100), 1, 1, true, &mixer});
	// An exact comparison: not even a tiny remainder may be left.
	for (float sample : MixMono(audio, 64))
		ASSERT_EQ(sample, 0.0F);
}

TEST(AudioMix, PitchResamplesLoopingWrapsAndEndedVoicesFallSilent)
{
	// A ramp 0, 0.1, 0.2 ... makes the read positions visible in the output.
	std::vector<float> ramp;
	for (int i = 0; i < 8; ++i)
		ramp.push_back(0.1F * static_cast<float>(i));
	const auto clip = std::make_shared<AudioClip>("ramp", ramp, 100);
	struct Case {
		const char* name;
		float pitch;
		bool loop;
		int outputRate;
		std::vector<float> expected;
	};
	// The read position moves by pitch * clip rate / output rate per output frame: 1 * 100 / 200 =
	// 0.5 on the faster device, so every second read falls between two clip samples and is
	// interpolated, (0 + 0.1) / 2 = 0.05. Looping at pitch 2 reads 0, 2, 4, 6 and wraps from 8 to
	// 0.
	const Case cases[] = {
		{"normal", 1, false, 100, {0, 0.1F, 0.2F, 0.3F, 0.4F, 0.5F, 0.6F, 0.7F, 0, 0}},
		{"double speed", 2, false, 100, {0, 0.2F, 0.4F, 0.6F, 0, 0, 0, 0, 0, 0}},
		{"half speed interpolates", 0.5F, false, 100, {0, 0.05F, 0.1F, 0.15F, 0.2F, 0.25F, 0.3F, 0.35F, 0.4F, 0.45F}},
		{"device at twice the clip rate", 1, false, 200, {0, 0.05F, 0.1F, 0.15F, 0.2F, 0.25F, 0.3F, 0.35F, 0.4F, 0.45F}},
		{"looping wraps", 2, true, 100, {0, 0.2F, 0.4F, 0.6F, 0, 0.2F, 0.4F, 0.6F, 0, 0.2F}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		AudioSystem audio;
		audio.StartVoice(VoiceSettings{clip, 1, c.pitch, c.loop, nullptr});
		const std::vector<float> out = MixMono(audio, 10, c.outputRate);
		for (std::size_t i = 0; i < out.size(); ++i)
			EXPECT_NEAR(out[i], c.expected[i], 1e-5F) << "frame " << i;
	}
}

TEST(AudioMix, MonoClipsFillEveryChannelAndStereoClipsKeepTheirSides)
{
	AudioSystem audio;
	audio.StartVoice(VoiceSettings{std::make_shared<AudioClip>("mono", std::vector<float>{0.25F}, 100), 1, 1, false});
	audio.StartVoice(VoiceSettings{std::make_shared<AudioClip>("stereo", std::vector<float>{0.5F, -0.5F}, 100, 2), 1, 1,
		false});
	// One frame of two channels: 0.25 + 0.5 on the left and 0.25 - 0.5 on the right.
	std::vector<float> out(2);
	audio.Mix(out, 2, 100);
	EXPECT_FLOAT_EQ(out[0], 0.75F);
	EXPECT_FLOAT_EQ(out[1], -0.25F);
}

}
