/*
 * Checks the audio service by the requests it leaves in the runtime's audio system, not by sound.
 * The fixture wires two sources, a mixer and a small collection into a provider and service, then
 * hands the service a fake save store. Plays become recorded requests, while the sound setting
 * shows up as the mixer's master volume. The last two tests leave the fixture aside and check the
 * game's real collection and audio object.
 */
#include "framework/Audio/AudioService.h"

#include "content/Audio/GameAudioCollection.h"
#include "content/Popups/FrameworkTemplates.h"
#include "engine/AudioSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "framework/Audio/AudioProvider.h"
#include "framework/Audio/SoundKeys.h"
#include "tests/framework/Infrastracture/Services/Saving/FakeSaveLoadService.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Kestrane::Audio::AudioCollection;
using Kestrane::Audio::AudioProvider;
using Kestrane::Audio::AudioService;
using Kestrane::Audio::SoundMapping;

// 2205 samples at 22050 Hz in one channel make a clip of 0.1 seconds. The key doubles as the
// clip's name, which is how a request shows which clip was chosen.
std::shared_ptr<const engine::AudioClip> Clip(const std::string& key)
{
	return std::make_shared<const engine::AudioClip>(key, std::vector<float>(2205, 0.1F), 22050, 1);
}

class AudioServiceTest : public ::testing::Test {
protected:
	AudioServiceTest()
	{
		// The third value of a row is its pitch spread: cow_1 may play from 0.9 to 1.1, flat only
		// at 1. The key "twice" has two rows with different clips, to show which one a lookup
		// takes.
		auto collection = std::make_shared<AudioCollection>(std::vector<SoundMapping>{
			{"cow_1", Clip("cow_1"), 0.1F}, {"flat", Clip("flat"), 0.0F}, {"twice", Clip("first"), 0.0F},
			{"twice", Clip("second"), 0.0F}, {"music", Clip("music"), 0.0F}});
		engine::GameObject& root = runtime.CreateGameObject("Audio");
		mixer->ExposeParameter(AudioProvider::MasterVolume, 0.0F);
		sfx = &root.AddComponent<engine::AudioSource>();
		music = &root.AddComponent<engine::AudioSource>();
		auto& provider = root.AddComponent<AudioProvider>(sfx, music, mixer);
		service = &root.AddComponent<AudioService>(&provider, collection);
		// The save store is handed over before any test body runs; loading and saving through it
		// later reaches this service's flags.
		service->Construct(saves);
	}

	// Returns copies in the order they were recorded, so a result stays valid after the requests
	// are cleared.
	[[nodiscard]] std::vector<engine::AudioRequest> Requests(engine::AudioRequestKind what) const
	{
		std::vector<engine::AudioRequest> found;
		for (const auto& request : runtime.audio().requests())
			if (request.what == what)
				found.push_back(request);
		return found;
	}

	engine::LogCapture log;
	// Declared before the runtime, so it is destroyed after it and outlives the service that was
	// given it.
	FakeSaveLoadService saves;
	// Mutable because Requests is const and still has to reach the audio system.
	mutable engine::Runtime runtime;
	std::shared_ptr<engine::AudioMixer> mixer = std::make_shared<engine::AudioMixer>("Master");
	engine::AudioSource* sfx = nullptr;
	engine::AudioSource* music = nullptr;
	AudioService* service = nullptr;
};

TEST_F(AudioServiceTest, TheSoundSettingMutesTheMasterVolumeAtMinusEightyDecibels)
{
	service->ChangeSoundState(false);
	EXPECT_FLOAT_EQ(*mixer->GetFloat("MasterVolume"), -80.0F);
	// By the usual formula -80 dB would be 10^(-80 / 20) = 0.0001, but the mixer must give exactly
	// 0, so that level counts as full silence.
	EXPECT_FLOAT_EQ(mixer->Gain(), 0.0F);
	service->Play("cow_1");
	EXPECT_EQ(Requests(engine::AudioRequestKind::PlayOneShot).size(), 1U) << "the clip still starts, inaudibly";

	service->ChangeSoundState(true);
	EXPECT_FLOAT_EQ(*mixer->GetFloat("MasterVolume"), 0.0F);
	EXPECT_EQ(Requests(engine::AudioRequestKind::PlayOneShot).size(), 1U) << "turning sound on replays nothing";
}

TEST_F(AudioServiceTest, EachOneShotPlaysAtARandomPitchWithinItsRow)
{
	const struct {
		const char* key;
		float spread;
	} rows[] = {{"cow_1", 0.1F}, {"flat", 0.0F}};
	for (const auto& row : rows) {
		SCOPED_TRACE(row.key);
		// Without this the varied pitches of cow_1 would be counted for flat, which allows only 1.
		runtime.audio().ClearRequests();
		for (int i = 0; i < 200; ++i)
			service->Play(row.key);
		// Both start outside the possible pitches, so the first request replaces them.
		float low = 10.0F;
		float high = 0.0F;
		for (const auto& request : Requests(engine::AudioRequestKind::PlayOneShot)) {
			low = std::min(low, request.pitch);
			high = std::max(high, request.pitch);
		}
		// The small margin only absorbs float rounding.
		EXPECT_GE(low, 1.0F - row.spread - 1e-5F);
		EXPECT_LE(high, 1.0F + row.spread + 1e-5F);
		if (row.spread > 0.0F) {
			// The full width for cow_1 is 0.2, from 0.9 to 1.1. Over 200 plays more than half of
			// it, 0.1, has to be seen.
			EXPECT_GT(high - low, row.spread) << "the pitch really varies";
		}
	}
}

TEST_F(AudioServiceTest, AnUnknownKeyWarnsAndPlaysNothing)
{
	service->Play("nothing");
	service->PlayAsMusic("nothing");
	EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
	EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Audio clip is null"));
	// Not even a Stop is recorded, so a wrong music key leaves the current music playing.
	EXPECT_TRUE(runtime.audio().requests().empty());
}

TEST_F(AudioServiceTest, MusicRestartsFromTheBeginningAndTheFirstRowOfAKeyWins)
{
	service->PlayAsMusic("music");
	service->PlayAsMusic("music");
	const auto plays = Requests(engine::AudioRequestKind::Play);
	ASSERT_EQ(plays.size(), 2U);
	EXPECT_EQ(plays.back().clipKey, "music");
	// Each call stops the source before it restarts, even the first one, when nothing is playing
	// yet.
	EXPECT_EQ(Requests(engine::AudioRequestKind::Stop).size(), 2U);

	service->Play("twice");
	EXPECT_EQ(Requests(engine::AudioRequestKind::PlayOneShot).back().clipKey, "first");
}

TEST_F(AudioServiceTest, KeepsBothFlagsInTheSavedProgressAndTheMusicFlagSilencesNothing)
{
	saves.tree->SettingsData->Sound = false;
	saves.tree->SettingsData->Music = false;
	saves.Load();
	EXPECT_FALSE(service->soundState());
	EXPECT_FLOAT_EQ(*mixer->GetFloat("MasterVolume"), -80.0F);

	service->ChangeSoundState(true);
	// Switched on first, so that switching it off below is a real change that could have touched
	// the volume.
	service->ChangeMusicState(true);
	EXPECT_FLOAT_EQ(*mixer->GetFloat("MasterVolume"), 0.0F);
	service->ChangeMusicState(false);
	EXPECT_FLOAT_EQ(*mixer->GetFloat("MasterVolume"), 0.0F);
	saves.Save();
	EXPECT_TRUE(saves.tree->SettingsData->Sound);
	EXPECT_FALSE(saves.tree->SettingsData->Music);
}

TEST(GameAudioCollection, HasAClipForEveryKeyTheGameUses)
{
	const auto collection = Kestrane::Content::GameAudioCollection();
	EXPECT_EQ(std::size(Kestrane::Audio::AllSoundKeys), 21U);
	for (const char* key : Kestrane::Audio::AllSoundKeys) {
		SCOPED_TRACE(key);
		const SoundMapping* row = collection->GetMappingByKey(key);
		// A missing key gives null, so the test must end here before the row is read.
		ASSERT_NE(row, nullptr);
		ASSERT_NE(row->Clip, nullptr);
		EXPECT_GT(row->Clip->length(), 0.03F);
		EXPECT_LT(row->Clip->length(), 12.0F);
	}
	EXPECT_NE(collection->GenerateConstants().find("static constexpr const char* COW_1 = \"cow_1\";"), std::string::npos);
}

TEST(GameAudioCollection, TheContentAudioObjectPlaysThroughItsMixer)
{
	engine::Runtime runtime;
	AudioService& service = Kestrane::Content::CreateAudioService(runtime);
	ASSERT_NE(service.provider(), nullptr);
	ASSERT_NE(service.provider()->Mixer(), nullptr);
	EXPECT_TRUE(service.provider()->Mixer()->GetFloat("MasterVolume").has_value());
	EXPECT_TRUE(service.provider()->MusicSource()->loop());
	service.PlayAsMusic(Kestrane::Audio::SoundKeys::CGM2_HAPPY_KTTIES_FULL_LOOP);
	EXPECT_TRUE(service.provider()->MusicSource()->isPlaying());
	EXPECT_EQ(service.gameObject().sceneId(), -1) << "kept across scene loads";
}

}
