#pragma once

namespace engine {
class GameObject;
class Texture;
class Transform;
}

namespace Kestrane::Content::Visuals {

/// The flying saucer under `parent`: a silver disc with a glass dome, a ring of lights and a translucent
/// "Beam" cone below it, hidden until the saucer lifts an animal (activate it to show the beam).
class SaucerLook final {
public:
	static constexpr const char* RootName = "Saucer";
	static constexpr const char* BeamName = "Beam";

	/// `beamLength` is how far the beam reaches below the disc.
	static engine::GameObject& Build(engine::Transform& parent, float beamLength = 2.5F);
};

}
