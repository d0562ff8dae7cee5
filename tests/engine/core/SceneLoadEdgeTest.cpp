/*
 * Pins down the order of events around a scene load: objects made by services while the scope is
 * composed, project against scene ticking, and loads requested from inside a scene builder.
 * Components and services append short strings to one shared journal, and the tests compare it
 * with the exact sequence expected. The fixture binds the runtime and the journal in the project
 * container, from which the scene's own service receives them.
 */
#include "engine/DiContainer.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

class Woken final : public engine::Component {
public:
	explicit Woken(Journal& journal) : _journal(journal) {}

protected:
	void Awake() override { _journal.push_back(gameObject().name() + ":Awake"); }
	void Start() override { _journal.push_back(gameObject().name() + ":Start"); }
	void OnDestroy() override { _journal.push_back(gameObject().name() + ":OnDestroy"); }

private:
	// Held by reference, so the journal must outlive the component, including its OnDestroy.
	Journal& _journal;
};

// Makes an object of its own while the scene's scope is composed, as a spawner service would.
class SpawningService final : public engine::IInitializable, public engine::ITickable {
public:
	using Dependencies = engine::Inject<engine::Runtime&, Journal&>;
	SpawningService(engine::Runtime& runtime, Journal& journal) : _runtime(runtime), _journal(journal) {}
	void Initialize() override { _runtime.CreateGameObject("Spawned").AddComponent<Woken>(_journal); }
	void Tick() override { _journal.push_back("scene.Tick"); }

private:
	engine::Runtime& _runtime;
	Journal& _journal;
};

class ProjectTicker final : public engine::ITickable {
public:
	explicit ProjectTicker(Journal& journal) : _journal(journal) {}
	void Tick() override { _journal.push_back("project.Tick"); }

private:
	Journal& _journal;
};

class SceneLoadEdges : public testing::Test {
protected:
	void SetUp() override
	{
		// The scenes register just the service itself, so the two references its constructor takes
		// have to be bound here first.
		_runtime.projectContainer().BindInstance(_runtime);
		_runtime.projectContainer().BindInstance(_journal);
		_runtime.scenes().Register("Empty", [](engine::SceneContext&) {});
	}
	engine::Runtime _runtime;
	Journal _journal;
};

TEST_F(SceneLoadEdges, AnObjectAServiceMakesDuringCompositionBelongsToTheScene)
{
	_runtime.scenes().Register("Level", [](engine::SceneContext& scene) {
		scene.container.BindSingle<SpawningService>();
	});
	_runtime.scenes().LoadNow("Level");
	_runtime.Frame(0.02F);
	// Awake is written during LoadNow, Start and the service's tick during the frame, with Start
	// coming first.
	EXPECT_EQ(_journal, (Journal{"Spawned:Awake", "Spawned:Start", "scene.Tick"}));
	ASSERT_NE(_runtime.TryFind("Spawned"), nullptr);
	EXPECT_EQ(_runtime.TryFind("Spawned")->sceneId(), _runtime.scenes().activeSceneId());

	_runtime.scenes().LoadNow("Empty");
	EXPECT_EQ(_runtime.TryFind("Spawned"), nullptr) << "it goes with its scene";
	EXPECT_EQ(_journal.back(), "Spawned:OnDestroy");
}

TEST_F(SceneLoadEdges, ProjectServicesTickBeforeSceneServices)
{
	auto ticker = std::make_unique<ProjectTicker>(_journal);
	_runtime.projectContainer().BindInstance(*ticker);
	_runtime.scenes().Register("Level", [](engine::SceneContext& scene) {
		scene.container.BindSingle<SpawningService>();
	});
	_runtime.scenes().LoadNow("Level");
	// Drops the Awake entry written by the load, leaving what the frame itself adds.
	_journal.clear();
	_runtime.Frame(0.02F);
	EXPECT_EQ(_journal, (Journal{"Spawned:Start", "project.Tick", "scene.Tick"}));
	// Shut down while the ticker and the journal still exist: the ticker is a local of this body,
	// and the journal, declared after the runtime in the fixture, is destroyed before it.
	_runtime.Shutdown();
}

TEST_F(SceneLoadEdges, ALoadRequestedWhileASceneIsBuiltRunsAfterIt)
{
	struct Case {
		const char* name;
		bool now;
	};
	for (const Case c : {Case{"async", false}, Case{"now", true}}) {
		SCOPED_TRACE(c.name);
		// A fresh runtime for each case, so the second does not start with Target already active.
		engine::Runtime runtime;
		int builds = 0;
		runtime.scenes().Register("Redirect", [&](engine::SceneContext& scene) {
			++builds;
			scene.runtime.CreateGameObject("RedirectObject");
			if (c.now)
				scene.runtime.scenes().LoadNow("Target");
			else
				scene.runtime.scenes().LoadAsync("Target");
			scene.runtime.CreateGameObject("AfterRequest");
		});
		runtime.scenes().Register("Target", [](engine::SceneContext& scene) {
			scene.runtime.CreateGameObject("TargetObject");
		});
		runtime.scenes().LoadNow("Redirect");
		// Even LoadNow is put off when called from a builder, so the outer call returns with
		// Redirect active and the object made after the request in place.
		EXPECT_EQ(runtime.scenes().activeSceneName(), "Redirect") << "the scene being built finishes first";
		EXPECT_NE(runtime.TryFind("AfterRequest"), nullptr);
		runtime.RunFrames(2, 0.02F);
		EXPECT_EQ(runtime.scenes().activeSceneName(), "Target");
		EXPECT_EQ(runtime.TryFind("RedirectObject"), nullptr);
		EXPECT_NE(runtime.TryFind("TargetObject"), nullptr);
		// Redirect was built once; the request inside it did not make it start over.
		EXPECT_EQ(builds, 1);
	}
}

}
