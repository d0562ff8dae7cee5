#pragma once

namespace engine {
class Transform;
}

namespace Kestrane::Data {
class LevelData;
}

namespace Kestrane::GameLogic {

/// Builds a level from its data; returns at once, nobody waits for the build.
class ILevelInitializer {
public:
	virtual ~ILevelInitializer() = default;
	virtual void InitializeLevel(const Data::LevelData& levelData, engine::Transform* animalParent, engine::Transform* busParent) = 0;
};

}
