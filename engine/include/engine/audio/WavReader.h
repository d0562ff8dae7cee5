#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

class AudioClip;

/// Reads RIFF WAVE sounds: PCM of 8, 16, 24 or 32 bits and 32-bit float, mono or stereo (more channels keep
/// the first two). Damaged or unsupported data logs an error naming the source and gives null.
class WavReader final {
public:
	[[nodiscard]] static std::shared_ptr<AudioClip> Load(const std::string& path, const std::string& key);
	/// `sourceName` is used in error messages only.
	[[nodiscard]] static std::shared_ptr<AudioClip> Parse(std::span<const std::uint8_t> bytes, const std::string& key,
		const std::string& sourceName);
};

}
