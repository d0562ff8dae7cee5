/*
 * Checks that a clip built from a function calls it once, on the first read of its samples, even
 * when four threads ask together, and not for its key or rate.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>
#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(AudioClipMadeOnUse, TheSamplesAreMadeOnceOnFirstReadFromWhicheverThreadAsks)
{
	std::atomic<int> made{0};
	const engine::AudioClip clip(
		"beep",
		[&made] {
			++made;
			// Five stereo frames and a stray sample, which is dropped as with any clip.
			return std::vector<float>{0.0F, 0.1F, 0.2F, 0.3F, 0.4F, 0.5F, 0.6F, 0.7F, 0.8F, 0.9F, 1.0F};
		},
		100, 2);
	EXPECT_EQ(made.load(), 0) << "made before anything read it";
	EXPECT_EQ(clip.key(), "beep");
	EXPECT_EQ(clip.sampleRate(), 100);
	EXPECT_EQ(made.load(), 0);

	std::vector<float> seen(4, -1.0F);
	std::vector<std::thread> readers;
	// Frame 2.5 of channel 1 lies halfway between samples 5 and 7, which are 0.5 and 0.7, giving
	// 0.6.
	for (int i = 0; i < 4; ++i)
		readers.emplace_back([&clip, &seen, i] { seen[static_cast<std::size_t>(i)] = clip.SampleAt(2.5, 1); });
	for (std::thread& reader : readers)
		reader.join();
	EXPECT_EQ(made.load(), 1);
	for (const float sample : seen)
		EXPECT_FLOAT_EQ(sample, 0.6F);
	EXPECT_EQ(clip.frameCount(), 5);
	EXPECT_FLOAT_EQ(clip.length(), 0.05F);
	EXPECT_EQ(made.load(), 1);
}

}
