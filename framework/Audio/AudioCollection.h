#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

namespace Kestrane::Audio {

/// One row of the audio collection: a key, its clip and the largest pitch deviation of a one-shot play.
struct SoundMapping {
	std::string Key;
	std::shared_ptr<const engine::AudioClip> Clip;
	float pitchRandomisation = 0.0F;
};

/// The game's sounds by key.
class AudioCollection final {
public:
	AudioCollection() = default;
	explicit AudioCollection(std::vector<SoundMapping> sounds) : sounds(std::move(sounds)) {}

	/// The first row whose key equals `key` exactly, or null.
	[[nodiscard]] const SoundMapping* GetMappingByKey(const std::string& key) const;
	/// The source text of a SoundKeys table for the rows: one constant per non-blank key, named by the
	/// key in upper case. An authoring tool; the game never calls it while it runs.
	[[nodiscard]] std::string GenerateConstants() const;

	std::vector<SoundMapping> sounds;
};

}
