#pragma once

namespace engine {
class BezierPath;
class Runtime;
}

namespace Kestrane::GameLogic {
class Placer;
class PuzzleZone;
}

namespace Kestrane::Content {

/// The level's ground and fixed parts: camera and sun, grass, the zone's pen, the path looping round it,
/// the row of waiting places and the road.
struct LevelSceneWorld {
	GameLogic::Placer* placer = nullptr;
	GameLogic::PuzzleZone* puzzleZone = nullptr;
	engine::BezierPath* path = nullptr;

	static LevelSceneWorld Build(engine::Runtime& runtime);
};

}
