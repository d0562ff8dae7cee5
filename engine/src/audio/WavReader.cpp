/*
 * Turns a RIFF WAVE file into an AudioClip of interleaved float samples. Load reads the whole file
 * into memory and hands it to Parse, which walks the chunks, keeps the checked format and passes
 * the first data chunk to Decode. The format chunk has to come first, because Decode needs it to
 * cut the bytes into frames. A failure is logged through Fail and comes back as a null pointer.
 */
#include "engine/audio/WavReader.h"

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace engine {

namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatExtensible = 0xFFFE;

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at)
{
	return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8U |
		static_cast<std::uint32_t>(bytes[at + 2]) << 16U | static_cast<std::uint32_t>(bytes[at + 3]) << 24U;
}

std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at)
{
	return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8U);
}

bool HasTag(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag)
{
	return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

struct Format {
	std::uint16_t encoding = 0;
	int channels = 0;
	int sampleRate = 0;
	int bits = 0;
};

std::optional<Format> ReadFormat(std::span<const std::uint8_t> chunk)
{
	if (chunk.size() < 16)
		return std::nullopt;
	// Bytes 8 to 13, the byte rate and block size, are skipped. A sample rate too big for an int
	// turns negative here, and IsSupported refuses it.
	Format format{ReadU16(chunk, 0), ReadU16(chunk, 2), static_cast<int>(ReadU32(chunk, 4)), ReadU16(chunk, 14)};
	// An extensible header keeps the real encoding in the first two bytes of its sub-format, at
	// byte 24. A chunk too short to hold it keeps the extensible tag, which IsSupported refuses.
	if (format.encoding == FormatExtensible && chunk.size() >= 26)
		format.encoding = ReadU16(chunk, 24);
	return format;
}

// One sample of `bits` bits at `at`, as a float in -1..1.
float DecodeSample(std::span<const std::uint8_t> data, std::size_t at, const Format& format)
{
	if (format.encoding == FormatFloat) {
		float value = 0.0F;
		std::memcpy(&value, data.data() + at, sizeof value);
		return value;
	}
	switch (format.bits) {
	// Eight-bit samples are unsigned around 128: 0 gives -1, 128 gives 0 and 255 gives about
	// 0.992.
	case 8: return (static_cast<float>(data[at]) - 128.0F) / 128.0F;
	case 16: return static_cast<float>(static_cast<std::int16_t>(ReadU16(data, at))) / 32768.0F;
	case 24: {
		// The three bytes go to the top of the word so that their sign bit becomes bit 31: FF FF
		// FF becomes 0xFFFFFF00, which is -256 and not 16777215.
		const auto raw = static_cast<std::int32_t>(static_cast<std::uint32_t>(data[at]) << 8U |
			static_cast<std::uint32_t>(data[at + 1]) << 16U | static_cast<std::uint32_t>(data[at + 2]) << 24U);
		return static_cast<float>(raw) / 2147483648.0F;
	}
	default: return static_cast<float>(static_cast<std::int32_t>(ReadU32(data, at))) / 2147483648.0F;
	}
}

bool IsSupported(const Format& format)
{
	// A channel count of zero would make Decode divide by a frame size of zero.
	if (format.channels < 1 || format.sampleRate <= 0)
		return false;
	if (format.encoding == FormatFloat)
		return format.bits == 32;
	return format.encoding == FormatPcm && (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
}

std::shared_ptr<AudioClip> Decode(std::span<const std::uint8_t> data, const Format& format, const std::string& key)
{
	const std::size_t sampleBytes = static_cast<std::size_t>(format.bits) / 8U;
	const std::size_t frameBytes = sampleBytes * static_cast<std::size_t>(format.channels);
	// Rounds down, so an incomplete last frame is dropped: 10 bytes of 16-bit stereo make two
	// frames of 4 bytes.
	const std::size_t frames = data.size() / frameBytes;
	// Channels past the second are left out, yet the stride still spans them: with six 16-bit
	// channels, frame 1 is read at bytes 12 and 14.
	const int kept = format.channels >= 2 ? 2 : 1;
	std::vector<float> samples;
	samples.reserve(frames * static_cast<std::size_t>(kept));
	for (std::size_t frame = 0; frame < frames; ++frame)
		for (int channel = 0; channel < kept; ++channel)
			samples.push_back(DecodeSample(data, frame * frameBytes + static_cast<std::size_t>(channel) * sampleBytes, format));
	return std::make_shared<AudioClip>(key, std::move(samples), format.sampleRate, kept);
}

std::shared_ptr<AudioClip> Fail(const std::string& sourceName, const std::string& reason)
{
	Log::Error("Cannot read the sound \"" + sourceName + "\": " + reason);
	return nullptr;
}

}

std::shared_ptr<AudioClip> WavReader::Load(const std::string& path, const std::string& key)
{
	std::ifstream file(path, std::ios::binary);
	if (!file)
		return Fail(path, "the file cannot be opened");
	const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
	return Parse(bytes, key, path);
}

std::shared_ptr<AudioClip> WavReader::Parse(std::span<const std::uint8_t> bytes, const std::string& key,
	const std::string& sourceName)
{
	if (bytes.size() < 12 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE"))
		return Fail(sourceName, "it is not a RIFF WAVE file");
	std::optional<Format> format;
	std::size_t at = 12;
	while (at + 8 <= bytes.size()) {
		const std::size_t declared = ReadU32(bytes, at + 4);
		// Writers that stream leave the size unknown or too large; the chunk ends with the file then.
		const std::size_t size = std::min(declared, bytes.size() - at - 8);
		const std::span<const std::uint8_t> chunk = bytes.subspan(at + 8, size);
		if (HasTag(bytes, at, "fmt ")) {
			format = ReadFormat(chunk);
			if (!format)
				return Fail(sourceName, "the format chunk is too short");
			if (!IsSupported(*format))
				return Fail(sourceName, "the sample format is not supported (" + std::to_string(format->encoding) + ", " +
					std::to_string(format->bits) + " bits)");
		} else if (HasTag(bytes, at, "data")) {
			if (!format)
				return Fail(sourceName, "the data chunk comes before the format chunk");
			return Decode(chunk, *format, key);
		}
		// Chunks start on even offsets, so an odd size is followed by a pad byte: a 5-byte chunk
		// moves the offset on by 14.
		at += 8 + size + (size % 2);
	}
	return Fail(sourceName, format ? "there is no data chunk" : "there is no format chunk");
}

}
