#pragma once
#include <string>

namespace engine {

enum class AudioRequestKind { Play, PlayOneShot, Stop };

/// One thing a source was asked to do, as recorded by the audio system: what, which clip (its key),
/// the volume (0..1, with a one-shot's scale applied) and pitch at that moment, the game time in seconds,
/// and the name of the source's object.
struct AudioRequest {
	AudioRequestKind what = AudioRequestKind::Play;
	std::string clipKey;
	float volume = 1.0F;
	float pitch = 1.0F;
	double time = 0.0;
	std::string source;
};

}
