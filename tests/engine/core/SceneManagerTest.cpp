/*
 * Covers how scenes replace one another: delayed loads, a newer request overtaking a pending one,
 * unknown names, and project objects that outlive scenes. A helper registers two scenes that
 * differ just in name, each making one counting object and one disposable service. The tests then
 * step frames by hand and look at the operation's flags, the objects that can be found, and the
 * build and disposal counts.
 */
#include "engine/DiContainer.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

#include <gtest/gtest.h>

namespace {

class Counter final : public engine::Component {
public:
	int updates = 0;
	bool destroyed = false;

protected:
	void Update() override { ++updates; }
};

class SceneService final : public engine::IDisposable {
public:
	void Dispose() override { ++disposals; }
	// Static because the container creates the service and the tests hold no instance. The count
	// survives from test to test, so it must be reset before it is compared.
	static inline int disposals = 0;
};

void RegisterScenes(engine::Runtime& runtime, int& builds)
{
	for (const char* name : {"First", "Second"}) {
		// The build count is captured by reference and must exist whenever a scene is loaded; the
		// name is a copied pointer to a string literal, which stays valid.
		runtime.scenes().Register(name, [&builds, name](engine::SceneContext& scene) {
			++builds;
			scene.runtime.CreateGameObject(std::string(name) + "Object").AddComponent<Counter>();
			scene.container.BindSingle<SceneService>();
		});
	}
}

TEST(SceneManager, AsyncLoadKeepsTheOldSceneRunningUntilItCompletes)
{
	engine::Runtime runtime;
	int builds = 0;
	RegisterScenes(runtime, builds);
	// With a latency of 3 the load is still pending after two frames and completes within the
	// third.
	runtime.scenes().SetLoadLatencyFrames(3);
	auto& keeper = runtime.CreateGameObject("Keeper");
	keeper.AddComponent<Counter>();
	runtime.DontDestroyOnLoad(keeper);
	ASSERT_TRUE(runtime.scenes().LoadNow("First"));
	runtime.Frame(0.02F);
	SceneService::disposals = 0;

	auto operation = runtime.scenes().LoadAsync("Second");
	ASSERT_NE(operation, nullptr);
	runtime.Frame(0.02F);
	runtime.Frame(0.02F);
	EXPECT_FALSE(operation->isDone);
	EXPECT_NE(runtime.TryFind("FirstObject"), nullptr);
	EXPECT_EQ(runtime.scenes().activeSceneName(), "First");

	runtime.Frame(0.02F);
	EXPECT_TRUE(operation->isDone);
	EXPECT_EQ(runtime.scenes().activeSceneName(), "Second");
	EXPECT_EQ(runtime.TryFind("FirstObject"), nullptr);
	EXPECT_NE(runtime.TryFind("SecondObject"), nullptr);
	EXPECT_NE(runtime.TryFind("Keeper"), nullptr) << "kept across scene loads";
	EXPECT_EQ(SceneService::disposals, 1) << "the old scene's scope ends";
	EXPECT_EQ(runtime.TryFind("SecondObject")->GetComponent<Counter>().updates, 1) << "started and updated in its first frame";
}

TEST(SceneManager, ASecondRequestSupersedesThePendingOneAndReloadingWorks)
{
	engine::Runtime runtime;
	int builds = 0;
	RegisterScenes(runtime, builds);
	runtime.scenes().LoadNow("First");
	// Forgets the first load, so the count of 1 below is the reload alone: the superseded scene
	// was not built.
	builds = 0;

	auto superseded = runtime.scenes().LoadAsync("Second");
	// Asks for the scene that is already active, which must still be torn down and built again.
	auto reload = runtime.scenes().LoadAsync("First");
	runtime.RunFrames(3, 0.02F);
	EXPECT_TRUE(superseded->superseded);
	EXPECT_FALSE(superseded->isDone);
	EXPECT_TRUE(reload->isDone);
	EXPECT_EQ(builds, 1);
	EXPECT_EQ(runtime.scenes().activeSceneName(), "First");
	EXPECT_EQ(runtime.FindObjectsOfType<Counter>().size(), 1U) << "the reloaded scene replaced its old copy";
}

TEST(SceneManager, UnknownSceneIsAnErrorWithoutEffect)
{
	engine::LogCapture log;
	engine::Runtime runtime;
	EXPECT_EQ(runtime.scenes().LoadAsync("Nowhere"), nullptr);
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Nowhere"));
}

TEST(SceneManager, ProjectInstallerRunsOnceBeforeTheFirstSceneAndItsObjectsPersist)
{
	engine::Runtime runtime;
	int builds = 0;
	int installs = 0;
	RegisterScenes(runtime, builds);
	runtime.scenes().SetProjectInstaller([&](engine::SceneContext& project) {
		++installs;
		project.runtime.CreateGameObject("ProjectContext").AddComponent<Counter>();
	});
	runtime.scenes().LoadNow("First");
	// The second load would remove an object owned by the first scene. The project object stays,
	// and its scene id of -1 marks it as belonging to no scene.
	runtime.scenes().LoadNow("Second");
	runtime.Frame(0.02F);
	EXPECT_EQ(installs, 1);
	ASSERT_NE(runtime.TryFind("ProjectContext"), nullptr);
	EXPECT_EQ(runtime.TryFind("ProjectContext")->sceneId(), -1);
}

}
