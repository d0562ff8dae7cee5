/*
 * Pins down the order of component hooks over a whole run: injection, waking, starting, updates,
 * destruction and quitting, plus the number of fixed steps. A Recorder component writes each hook
 * as a line in a journal shared by the components of a test. Tests build objects by scene, by
 * template or by hand, run frames and compare the journal line by line, so even a change in order
 * between two components fails. The last test counts steps instead of reading a journal.
 */
#include "engine/DiContainer.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// Writes every hook it receives into a shared journal, as "name:Hook".
class Recorder final : public engine::Component {
public:
	Recorder(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
	// Resolves nothing and only notes the call, so the tests can place injection among the other
	// hooks.
	void InjectDependencies(engine::DiContainer&) override { Note("Inject"); }

	// Empty by default. Update notes itself first and then calls this, so effects of the callback
	// follow the "Update" line.
	std::function<void(Recorder&)> onUpdate;

protected:
	void Awake() override { Note("Awake"); }
	void OnEnable() override { Note("OnEnable"); }
	void Start() override { Note("Start"); }
	void Update() override
	{
		Note("Update");
		if (onUpdate)
			onUpdate(*this);
	}
	void LateUpdate() override { Note("LateUpdate"); }
	void OnDisable() override { Note("OnDisable"); }
	void OnDestroy() override { Note("OnDestroy"); }
	void OnApplicationQuit() override { Note("Quit"); }

private:
	void Note(const char* hook) { _journal.push_back(_name + ":" + hook); }
	Journal& _journal;
	std::string _name;
};

Journal Only(const Journal& journal, const std::string& hook)
{
	Journal filtered;
	// The colon is part of the match: without it, a search for "Update" would also pick up
	// "a:LateUpdate".
	for (const auto& line : journal)
		if (line.ends_with(":" + hook))
			filtered.push_back(line);
	return filtered;
}

TEST(Lifecycle, SceneLoadInjectsAllThenWakesPerObjectThenStartsAllBeforeAnyUpdate)
{
	Journal journal;
	engine::Runtime runtime;
	runtime.scenes().Register("Test", [&](engine::SceneContext& scene) {
		auto& a = scene.runtime.CreateGameObject("A");
		a.AddComponent<Recorder>(journal, "a1");
		a.AddComponent<Recorder>(journal, "a2");
		auto& b = scene.runtime.CreateGameObject("B", &a.transform());
		b.AddComponent<Recorder>(journal, "b");
		auto& hidden = scene.runtime.CreateGameObject("Hidden");
		hidden.AddComponent<Recorder>(journal, "hidden");
		// Switched off after the component was added, yet still in time: objects made by a scene
		// builder do not wake until it has finished.
		hidden.SetActive(false);
	});
	runtime.scenes().LoadNow("Test");
	runtime.Frame(0.02F);

	// Each phase finishes before the next begins, except that Awake and OnEnable run as a pair per
	// component: "a1" is enabled before "a2" wakes.
	const Journal expected{"a1:Inject", "a2:Inject", "b:Inject", "hidden:Inject", "a1:Awake", "a1:OnEnable",
		"a2:Awake", "a2:OnEnable", "b:Awake", "b:OnEnable", "a1:Start", "a2:Start", "b:Start", "a1:Update",
		"a2:Update", "b:Update", "a1:LateUpdate", "a2:LateUpdate", "b:LateUpdate"};
	EXPECT_EQ(journal, expected) << "an inactive object runs no hook but is injected";
}

TEST(Lifecycle, InstantiateWakesInsideTheCallAndStartsBeforeTheFirstUpdate)
{
	Journal journal;
	engine::Runtime runtime;
	engine::Template source{"Spawned", [&](engine::GameObject& root) { root.AddComponent<Recorder>(journal, "s"); }};
	auto& spawner = runtime.CreateGameObject("Spawner");
	auto& recorder = spawner.AddComponent<Recorder>(journal, "spawner");
	recorder.onUpdate = [&](Recorder& self) {
		// Spawns in the first frame only, so the second frame shows the spawned object's regular
		// updates.
		if (runtime.time().frameCount() == 1) {
			runtime.Instantiate(source, {1, 2, 3}, engine::math::Identity);
			journal.push_back("after-instantiate");
		}
		(void)self;
	};
	runtime.Frame(0.02F);
	runtime.Frame(0.02F);

	// The spawned object wakes before Instantiate returns but gets neither Update nor LateUpdate
	// in that frame. Its Start runs ahead of the second frame's updates.
	const Journal expected{"spawner:Awake", "spawner:OnEnable", "spawner:Start", "spawner:Update", "s:Awake",
		"s:OnEnable", "after-instantiate", "spawner:LateUpdate", "s:Start", "spawner:Update", "s:Update",
		"spawner:LateUpdate", "s:LateUpdate"};
	EXPECT_EQ(journal, expected);
	auto* spawned = runtime.TryFind("Spawned");
	ASSERT_NE(spawned, nullptr);
	// The position passed to Instantiate ends up as the world position of the new root.
	EXPECT_EQ(spawned->transform().position(), engine::Vector3(1, 2, 3));
}

TEST(Lifecycle, ActivationTogglesEnableAndStartWaitsForFirstActivation)
{
	Journal journal;
	engine::Runtime runtime;
	auto& parent = runtime.CreateGameObject("Parent");
	auto& child = runtime.CreateGameObject("Child", &parent.transform());
	// The parent is off before the component is added, so the child's first wake is held back.
	parent.SetActive(false);
	child.AddComponent<Recorder>(journal, "c");
	runtime.Frame(0.02F);
	EXPECT_TRUE(journal.empty()) << "nothing runs under an inactive parent";

	parent.SetActive(true);
	runtime.Frame(0.02F);
	// Off and on again without a frame between: the two hooks run at once inside the calls, and
	// neither Awake nor Start comes back.
	parent.SetActive(false);
	parent.SetActive(true);
	const Journal expected{"c:Awake", "c:OnEnable", "c:Start", "c:Update", "c:LateUpdate", "c:OnDisable", "c:OnEnable"};
	EXPECT_EQ(journal, expected);
}

TEST(Lifecycle, DestroyIsDeferredIdempotentAndExpiresWeakHandles)
{
	Journal journal;
	engine::Runtime runtime;
	auto& victim = runtime.CreateGameObject("Victim");
	auto& child = runtime.CreateGameObject("Child", &victim.transform());
	auto& recorder = child.AddComponent<Recorder>(journal, "v");
	engine::Ref<Recorder> handle(&recorder);
	engine::Ref<engine::GameObject> objectHandle(&victim);
	auto& killer = runtime.CreateGameObject("Killer");
	killer.AddComponent<Recorder>(journal, "k").onUpdate = [&](Recorder&) {
		// In the second frame the handle is empty, so the victim is not touched again.
		if (objectHandle) {
			runtime.Destroy(*objectHandle);
			runtime.Destroy(*objectHandle);
			// Asked right after two destroy calls: the child's component must still be alive for
			// the rest of the frame.
			journal.push_back(handle ? "still-alive" : "gone");
		}
	};
	runtime.Frame(0.02F);
	runtime.Frame(0.02F);

	EXPECT_FALSE(handle);
	EXPECT_FALSE(objectHandle);
	EXPECT_EQ(runtime.TryFind("Victim"), nullptr);
	// One line in spite of two requests, and it comes from the child, which goes down with its
	// parent.
	EXPECT_EQ(Only(journal, "OnDestroy"), Journal{"v:OnDestroy"});
	EXPECT_EQ(Only(journal, "OnDisable"), Journal{"v:OnDisable"});
	EXPECT_NE(std::find(journal.begin(), journal.end(), "still-alive"), journal.end());
}

TEST(Lifecycle, QuitRunsQuitHooksThenShutdownDestroysEverything)
{
	Journal journal;
	{
		// The inner block ends the runtime before the journal is compared, so the hooks of its
		// shutdown are included.
		engine::Runtime runtime;
		auto& object = runtime.CreateGameObject("Object");
		object.AddComponent<Recorder>(journal, "o");
		runtime.Frame(0.02F);
		// Removes the start-up lines, leaving only what quitting and shutdown write.
		journal.clear();
		runtime.Quit();
		EXPECT_TRUE(runtime.quitRequested());
	}
	EXPECT_EQ(journal, (Journal{"o:Quit", "o:OnDisable", "o:OnDestroy"}));
}

TEST(Lifecycle, FixedStepsFollowTheAccumulatedFrameTime)
{
	struct Case {
		float frameSeconds;
		int frames;
		bool onePerFrame;
		int expectedSteps;
	};
	// With steps of 0.02 s, ten frames of 0.01 s add up to 0.1 s and give 5 steps, so time left
	// over from a frame carries on. One frame of 1 s would need 50 steps but gives 8, so catching
	// up is limited. In one-step mode three frames give 3 steps, however long they are.
	const Case cases[] = {
		{0.02F, 10, false, 10},
		{0.01F, 10, false, 5},
		{0.05F, 4, false, 10},
		{1.0F, 1, false, 8},
		{0.5F, 3, true, 3},
	};
	class Stepper final : public engine::Component {
	public:
		int steps = 0;
		float seenDelta = 0.0F;

	protected:
		void FixedUpdate() override
		{
			++steps;
			// Read inside the fixed step, where the delta must be the step length and not the
			// frame's duration.
			seenDelta = runtime().time().deltaTime();
		}
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(testing::Message() << c.frameSeconds << " x " << c.frames);
		engine::Runtime runtime;
		runtime.time().SetOneStepPerFrame(c.onePerFrame);
		auto& stepper = runtime.CreateGameObject("Stepper").AddComponent<Stepper>();
		// A frame of zero length gets waking and starting out of the way; the counter is then
		// reset so that any step taken here does not count.
		runtime.Frame(0.0F);
		stepper.steps = 0;
		for (int i = 0; i < c.frames; ++i)
			runtime.Frame(c.frameSeconds);
		EXPECT_EQ(stepper.steps, c.expectedSteps);
		// Holds for each case, including those with frames of 1 s or 0.5 s.
		EXPECT_FLOAT_EQ(stepper.seenDelta, 0.02F);
	}
}

}
