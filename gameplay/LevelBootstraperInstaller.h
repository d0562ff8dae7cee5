#pragma once
#include "engine/Component.h"
#include "engine/Template.h"

#include <memory>

namespace engine {
class BezierPath;
class DiContainer;
}

namespace Kestrane::Data {
class IdentifiersGOPath;
struct DesignElementReferences;
}

namespace Kestrane::GameLogic {

class BusQueue;
class Placer;
class PuzzleZone;

/// Binds the level's services and the scene's singular objects. The level scene's builder
/// (content/Scenes/GameScene.cpp) fills the fields.
class LevelBootstraperInstaller final : public engine::Component {
public:
	Placer* placer = nullptr;
	engine::BezierPath* path = nullptr;
	std::shared_ptr<Data::IdentifiersGOPath> identificatorGOPathData;
	std::shared_ptr<Data::DesignElementReferences> designElementReferences;
	BusQueue* busQueue = nullptr;
	PuzzleZone* _puzzleZone = nullptr;
	engine::Template UFOController;
	engine::Template escapeAnimalStorage;

	void InstallBindings(engine::DiContainer& container);
};

}
