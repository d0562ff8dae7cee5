/*
 * Registers the level scenes and holds the code that builds a level. Registration adds the
 * templates to the catalogue, loads the level data once and gives the same data to two builders,
 * one plain and one with QA tools. Building a level goes from the world and the bus queue to the
 * installers, which fill the scene's container, and then to the HUD, the level behaviour and the
 * booster bar.
 */
#include "content/Scenes/GameScene.h"

#include "content/Scenes/BoosterBarLayout.h"
#include "content/Scenes/LevelHud.h"
#include "content/Scenes/LevelLayout.h"
#include "content/Qa/LevelQaTools.h"
#include "content/Qa/OutcomeQaLayout.h"
#include "content/Scenes/LevelSceneWorld.h"
#include "content/Templates/AnimalTemplates.h"
#include "content/Templates/BusTemplates.h"
#include "content/Templates/DesignElementTemplates.h"
#include "content/Templates/LevelTemplates.h"
#include "gameplay/Bus/BusQueue/BusQueue.h"
#include "gameplay/ClickHandler.h"
#include "gameplay/Data/LevelDataLoader.h"
#include "gameplay/LayerConstants.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/LevelBootstraperInstaller.h"
#include "gameplay/LevelStateLogicBootstraper.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

#include <filesystem>
#include <memory>

namespace Kestrane::Content {

namespace {

using L = LevelLayout;

void BuildLevel(engine::SceneContext& scene, const Data::LevelAssets& assets)
{
	engine::Runtime& runtime = scene.runtime;
	GameLogic::LayerConstants::Setup(runtime.physics());
	const LevelSceneWorld world = LevelSceneWorld::Build(runtime);

	engine::GameObject& queueObject = runtime.CreateGameObject("BusQueue");
	// The three points share the road's z and differ in x, so a bus keeps to one straight line
	// from waiting to boarding to leaving.
	engine::GameObject& start = runtime.CreateGameObject("StartPoint", &queueObject.transform());
	start.transform().SetPosition({L::BusWaitX, 0, L::RoadZ});
	engine::GameObject& mid = runtime.CreateGameObject("MidPoint", &queueObject.transform());
	mid.transform().SetPosition({L::BusBoardX, 0, L::RoadZ});
	engine::GameObject& end = runtime.CreateGameObject("EndPoint", &queueObject.transform());
	end.transform().SetPosition({L::BusLeaveX, 0, L::RoadZ});
	auto& busQueue = queueObject.AddComponent<GameLogic::BusQueue>(&start.transform(), &mid.transform(), &end.transform());

	engine::GameObject& animals = runtime.CreateGameObject("Animals");
	engine::GameObject& busses = runtime.CreateGameObject("Busses");
	busses.transform().SetPosition({L::BusSpawnX, 0, L::RoadZ});
	runtime.CreateGameObject("ClickHandler").AddComponent<GameLogic::ClickHandler>();

	engine::GameObject& context = runtime.CreateGameObject("SceneContext");
	// The installer's fields are plain inputs, so they must be set before InstallBindings is
	// called on it below.
	auto& installer = context.AddComponent<GameLogic::LevelBootstraperInstaller>();
	installer.placer = world.placer;
	installer.path = world.path;
	installer.identificatorGOPathData = assets.identifiers;
	installer.designElementReferences = assets.designElements;
	installer.busQueue = &busQueue;
	installer._puzzleZone = world.puzzleZone;
	installer.UFOController = LevelTemplates::UFOController();
	installer.escapeAnimalStorage = LevelTemplates::EscapeAnimalStorage();
	installer.InstallBindings(scene.container);
	GameLogic::LevelStateLogicBootstraper{}.InstallBindings(scene.container);
	// The HUD gets the whole scene, and by now both installers have put their bindings into its
	// container.
	BuildLevelHud(scene);

	runtime.CreateGameObject("LevelBehaviour")
		.AddComponent<GameLogic::LevelBehaviour>(assets.levels, &animals.transform(), &busses.transform());
	BuildBoosterBar(runtime);
}

}

void RegisterGameScene(engine::Runtime& runtime, const std::string& assetsDir, bool levelQaTools)
{
	AnimalTemplates::Register(runtime.catalogue());
	BusTemplates::Register(runtime.catalogue());
	DesignElementTemplates::Register(runtime.catalogue());
	// The data is read here and not in the builders, so loading the scene again reads no files.
	// Each builder holds a share of it, which keeps it alive after this function returns.
	auto assets = std::make_shared<Data::LevelAssets>(
		Data::LevelDataLoader::Load(std::filesystem::path(assetsDir) / "levels", &BusTemplates::SeatCount));
	auto level = [assets](engine::SceneContext& scene) { BuildLevel(scene, *assets); };
	// The QA builder makes the same level first and then adds its layout and tools on top.
	auto qaLevel = [assets](engine::SceneContext& scene) {
		BuildLevel(scene, *assets);
		BuildOutcomeQaLayout(scene);
		scene.runtime.CreateGameObject("LevelQaTools").AddComponent<LevelQaTools>();
	};
	// The flag decides which builder answers to the game scene's name, so the game's own flow
	// reaches the QA level without a change of scene name.
	if (levelQaTools)
		runtime.scenes().Register(GameSceneName, qaLevel);
	else
		runtime.scenes().Register(GameSceneName, level);
	// The QA level is registered whatever the flag says, so it can be started by its own name.
	runtime.scenes().Register(LevelQaSceneName, qaLevel);
}

}
