#pragma once

namespace engine {
class GameObject;
class Texture;
class Transform;
}

namespace Kestrane::Content::Visuals {

/// A little red barn under `parent`, facing +z: walls, a gable roof, a loft window and two doors "DoorL" and
/// "DoorR" pivoting at their outer hinges (turning them about y opens them), and "SpawnPoint" inside.
class BarnLook final {
public:
	static constexpr const char* RootName = "Barn";
	static constexpr const char* DoorLeftName = "DoorL";
	static constexpr const char* DoorRightName = "DoorR";

	static engine::GameObject& Build(engine::Transform& parent);
};

}
