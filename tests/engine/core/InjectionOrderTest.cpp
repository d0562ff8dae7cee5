/*
 * Checks that a component receives its dependencies before Awake, whichever way it is made. The
 * Greeted component stores the service it was given, copies its text when it wakes and counts its
 * injections, so a test can read both order and number afterwards. The fixture binds the greeting
 * in the project scope and registers an empty scene; loading a scene brings the scopes into being,
 * so that has to come before the steps that expect injection.
 */
#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class Greeting final {
public:
	std::string text = "hello";
};

// Records what it had been given by the time it woke, and how often it was injected.
class Greeted final : public engine::Component {
public:
	void Construct(Greeting& greeting) { _greeting = &greeting; }
	void InjectDependencies(engine::DiContainer& container) override
	{
		// Counted on entry, so the value tells how often the runtime called this method, not how
		// often a service was found.
		++injections;
		container.Invoke(this, &Greeted::Construct);
	}

	std::string heardAtAwake;
	int injections = 0;

protected:
	// Keeps a copy of what was known at this moment. An injection that came later would leave
	// "nothing" here.
	void Awake() override { heardAtAwake = _greeting != nullptr ? _greeting->text : "nothing"; }

private:
	Greeting* _greeting = nullptr;
};

class Plain final : public engine::Component {};

// A run with a project scope that binds the greeting and one empty scene.
class InjectionOrder : public testing::Test {
protected:
	void SetUp() override
	{
		runtime.scenes().SetProjectInstaller(
			[](engine::SceneContext& project) { project.container.BindSingle<Greeting>(); });
		runtime.scenes().Register("Empty", [](engine::SceneContext&) {});
	}
	engine::Runtime runtime;
};

}

TEST(Injection, TakesInjectionTellsComponentsWithTheirOwnInjectionMethod)
{
	// Decided at compile time: Greeted overrides InjectDependencies, while Plain only inherits it.
	static_assert(engine::TakesInjection<Greeted>);
	static_assert(!engine::TakesInjection<Plain>);
}

TEST_F(InjectionOrder, EveryWayOfMakingAComponentInjectsItBeforeItWakes)
{
	runtime.scenes().Register("Built", [](engine::SceneContext& scene) {
		scene.runtime.CreateGameObject("In the scene").AddComponent<Greeted>();
	});
	// An ASSERT, because the lookups below dereference objects that exist only after a successful
	// load.
	ASSERT_TRUE(runtime.scenes().LoadNow("Built"));
	auto* fromScene = runtime.TryFind("In the scene")->TryGetComponent<Greeted>();
	ASSERT_NE(fromScene, nullptr);
	EXPECT_EQ(fromScene->heardAtAwake, "hello") << "built by the scene's builder";

	const engine::Template source{"Made later", [](engine::GameObject& root) {
		root.AddComponent<Greeted>();
		auto& child = root.runtime().CreateGameObject("Child", &root.transform());
		child.AddComponent<Greeted>();
	}};
	// The template adds one Greeted to the root and one to a child, so the loop covers nested
	// objects as well.
	engine::GameObject& made = runtime.Instantiate(source);
	for (const Greeted* greeted : made.GetComponentsInChildren<Greeted>()) {
		EXPECT_EQ(greeted->heardAtAwake, "hello") << "instantiated from a template";
		EXPECT_EQ(greeted->injections, 1);
	}

	// No builder delays the wake here, so injection has to happen inside AddComponent, before
	// Awake runs.
	Greeted& added = runtime.CreateGameObject("Live").AddComponent<Greeted>();
	EXPECT_EQ(added.heardAtAwake, "hello") << "added to a live object";

	// Runs the injection by hand over objects that already had it; the count staying at 1 shows
	// that their method is not called again.
	runtime.scenes().TryGetSceneContainer()->InjectGameObject(made);
	EXPECT_EQ(made.GetComponent<Greeted>().injections, 1) << "a second injection is ignored";
}

TEST(Injection, AHandWiredRunWithoutScopesInjectsNothingAndDoesNotAssert)
{
	// No scene is loaded, so no scope exists and the component wakes with its pointer still null.
	engine::Runtime runtime;
	Greeted& greeted = runtime.CreateGameObject("By hand").AddComponent<Greeted>();
	EXPECT_EQ(greeted.heardAtAwake, "nothing");
	EXPECT_FALSE(greeted.injected());
}

#ifndef NDEBUG
TEST_F(InjectionOrder, AComponentThatWakesUninjectedOnceScopesExistIsAWiringFault)
{
	// Made before the first scene, while no scope could inject it, and woken only after.
	engine::GameObject& early = runtime.CreateGameObject("Early");
	// Switched off before the component is added, which holds back Awake until after the scene has
	// loaded.
	early.SetActive(false);
	early.AddComponent<Greeted>();
	ASSERT_TRUE(runtime.scenes().LoadNow("Empty"));
	// The death test runs the activation in a child process, where the debug assertion ends it
	// with the given message. With NDEBUG defined the test is left out.
	EXPECT_DEATH(early.SetActive(true), "woke before any DI scope injected it");
}
#endif
