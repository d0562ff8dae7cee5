#pragma once
#include <memory>

namespace Kestrane::Audio {
class AudioCollection;
}

namespace Kestrane::Content {

/// The game's audio collection: a synthesised clip for every sound key and two music loops, each made when
/// it first plays.
[[nodiscard]] std::shared_ptr<const Audio::AudioCollection> GameAudioCollection();

}
