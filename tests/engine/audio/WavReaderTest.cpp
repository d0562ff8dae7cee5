/*
 * Builds WAV files byte by byte in memory and checks what WavReader makes of them. Chunk wraps a
 * body with its tag and size, Format fills the fmt chunk, and Riff joins the chunks under the file
 * header. The bytes go to Parse, and one test writes them to disk for Load. Accepted input gives a
 * clip; refused input gives null and a logged error that names the source.
 */
#include "engine/audio/WavReader.h"

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void Put(Bytes& bytes, std::uint32_t value, int size)
{
	// Lowest byte first, as RIFF stores numbers: 0x0102 in two bytes becomes 02 01.
	for (int i = 0; i < size; ++i)
		bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutTag(Bytes& bytes, const char* tag) { bytes.insert(bytes.end(), tag, tag + 4); }

Bytes Chunk(const char* tag, const Bytes& body)
{
	Bytes chunk;
	PutTag(chunk, tag);
	Put(chunk, static_cast<std::uint32_t>(body.size()), 4);
	chunk.insert(chunk.end(), body.begin(), body.end());
	// Chunks start on even offsets: an odd body gets a zero byte that the size above does not
	// count.
	if (body.size() % 2 == 1)
		chunk.push_back(0);
	return chunk;
}

Bytes Format(int encoding, int channels, int rate, int bits)
{
	Bytes fmt;
	Put(fmt, static_cast<std::uint32_t>(encoding), 2);
	Put(fmt, static_cast<std::uint32_t>(channels), 2);
	Put(fmt, static_cast<std::uint32_t>(rate), 4);
	// Bytes per second, then bytes per frame: 22050 Hz mono at 16 bits gives 44100 and 2.
	Put(fmt, static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
	Put(fmt, static_cast<std::uint32_t>(channels * bits / 8), 2);
	Put(fmt, static_cast<std::uint32_t>(bits), 2);
	return Chunk("fmt ", fmt);
}

Bytes Riff(const std::vector<Bytes>& chunks)
{
	Bytes body;
	PutTag(body, "WAVE");
	for (const Bytes& chunk : chunks)
		body.insert(body.end(), chunk.begin(), chunk.end());
	Bytes file;
	PutTag(file, "RIFF");
	Put(file, static_cast<std::uint32_t>(body.size()), 4);
	file.insert(file.end(), body.begin(), body.end());
	return file;
}

Bytes FloatSamples(const std::vector<float>& samples)
{
	Bytes data(samples.size() * 4);
	std::memcpy(data.data(), samples.data(), data.size());
	return data;
}

TEST(WavReader, DecodesEverySupportedSampleFormatToTheSameValues)
{
	struct Case {
		const char* name;
		int encoding;
		int bits;
		Bytes data;
	};
	// Each holds the two samples -0.5 and +0.5 (0.25 for 8-bit rounding aside).
	const Case cases[] = {
		{"8-bit", 1, 8, {64, 192}},
		{"16-bit", 1, 16, {0x00, 0xC0, 0x00, 0x40}},
		{"24-bit", 1, 24, {0x00, 0x00, 0xC0, 0x00, 0x00, 0x40}},
		{"32-bit", 1, 32, {0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x40}},
		{"float", 3, 32, FloatSamples({-0.5F, 0.5F})},
	};
	// 8-bit samples are unsigned around 128, so 64 is (64 - 128) / 128 = -0.5; the wider integers
	// are signed, so 0xC000 is -16384 / 32768 = -0.5.
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		const Bytes file = Riff({Format(c.encoding, 1, 22050, c.bits), Chunk("data", c.data)});
		const auto clip = engine::WavReader::Parse(file, "cow_1", c.name);
		ASSERT_NE(clip, nullptr);
		EXPECT_EQ(clip->key(), "cow_1");
		EXPECT_EQ(clip->sampleRate(), 22050);
		ASSERT_EQ(clip->frameCount(), 2);
		EXPECT_NEAR(clip->samples()[0], -0.5F, 1e-6F);
		EXPECT_NEAR(clip->samples()[1], 0.5F, 1e-6F);
	}
}

TEST(WavReader, SkipsUnknownOddSizedChunksAndKeepsTwoChannelsOfMore)
{
	// One frame of three samples: 0.5, -0.5 and a third that is dropped. The three-byte LIST body
	// also carries a padding byte, and a reader that forgot to skip it would miss the fmt chunk.
	const Bytes data{0x00, 0x40, 0x00, 0xC0, 0xFF, 0x7F};
	const Bytes file = Riff({Chunk("LIST", Bytes{1, 2, 3}), Format(1, 3, 8000, 16), Chunk("data", data)});
	const auto clip = engine::WavReader::Parse(file, "horn", "three channels");
	ASSERT_NE(clip, nullptr);
	EXPECT_EQ(clip->channels(), 2);
	ASSERT_EQ(clip->frameCount(), 1);
	EXPECT_NEAR(clip->samples()[0], 0.5F, 1e-6F);
	EXPECT_NEAR(clip->samples()[1], -0.5F, 1e-6F);
	EXPECT_NEAR(clip->length(), 1.0F / 8000.0F, 1e-9F);
}

TEST(WavReader, DataThatRunsPastTheFileEndIsCutToWhatIsThere)
{
	Bytes file = Riff({Format(1, 1, 8000, 16), Chunk("data", {0x00, 0x40, 0x00, 0x40})});
	file[file.size() - 8] = 0xFF; // the data chunk's declared size becomes far too large
	// Three data bytes remain, one whole 16-bit sample and a stray byte.
	file.pop_back();
	const auto clip = engine::WavReader::Parse(file, "key", "truncated");
	ASSERT_NE(clip, nullptr);
	EXPECT_EQ(clip->frameCount(), 1);
}

TEST(WavReader, DamagedOrUnsupportedFilesLogAnErrorNamingTheSourceAndGiveNull)
{
	struct Case {
		const char* name;
		Bytes file;
	};
	const Case cases[] = {
		{"empty", {}},
		{"not riff", Bytes(64, 'x')},
		{"no format", Riff({Chunk("data", {0, 0})})},
		{"no data", Riff({Format(1, 1, 8000, 16)})},
		{"short format", Riff({Chunk("fmt ", {1, 0}), Chunk("data", {0, 0})})},
		{"compressed", Riff({Format(2, 1, 8000, 4), Chunk("data", {0, 0})})},
		{"zero channels", Riff({Format(1, 0, 8000, 16), Chunk("data", {0, 0})})},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		engine::LogCapture log;
		EXPECT_EQ(engine::WavReader::Parse(c.file, "key", c.name), nullptr);
		EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.name));
	}
}

TEST(WavReader, LoadsFromAFileAndReportsAMissingOne)
{
	const auto path = std::filesystem::temp_directory_path() / "farm_shuttle_wav_test.wav";
	const Bytes file = Riff({Format(1, 1, 44100, 16), Chunk("data", {0x00, 0x40})});
	// The temporary stream closes at the end of this statement, so the bytes are written out
	// before Load opens the file.
	std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
	const auto clip = engine::WavReader::Load(path.string(), "win");
	// Removed before the checks, so a failed one leaves no file behind, and the same path then
	// serves as the missing file.
	std::filesystem::remove(path);
	ASSERT_NE(clip, nullptr);
	EXPECT_EQ(clip->frameCount(), 1);

	engine::LogCapture log;
	EXPECT_EQ(engine::WavReader::Load(path.string(), "win"), nullptr);
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, path.string()));
}

}
