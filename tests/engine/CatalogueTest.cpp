/*
 * Checks the catalogue that loads templates by key, some frames after the request, and creates
 * instances from them. Most tests start a load as a coroutine or task, step the runtime frame by
 * frame and then look at the task's result or at a log of names and frame numbers. They cover
 * completion order, caching and release, unknown keys, ownership of instances, and what becomes of
 * a pending load when its parent or the whole runtime goes away.
 */
#include "engine/Catalogue.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Task;
using engine::Template;
using Log = std::vector<std::string>;

// Put on the root of every test template, so a test can tell that an instance was really woken and
// not merely built.
class Woken final : public engine::Component {
public:
	bool awake = false;

protected:
	void Awake() override { awake = true; }
};

Template Named(const std::string& name)
{
	return Template{name, [](engine::GameObject& root) { root.AddComponent<Woken>(); }};
}

// Records "name@frame" when the load finishes, "name@frame null" when it fails.
Task<void> Record(Task<const Template*> load, engine::Runtime& runtime, Log& log, std::string name)
{
	// The coroutine sleeps here across frames. The runtime and log are held by reference and must
	// outlive the load, while the name is a copy because the caller's string may be gone by the
	// time it resumes.
	const Template* loaded = co_await std::move(load);
	log.push_back(name + "@" + std::to_string(runtime.time().frameCount()) + (loaded == nullptr ? " null" : ""));
}

class CatalogueTest : public ::testing::Test {
protected:
	CatalogueTest()
	{
		// Some tests provoke errors and warnings on purpose; the echo is turned off to keep them
		// out of the test output, and the destructor turns it back on.
		engine::Log::SetEchoToStderr(false);
		catalogue().Register("Animals/Cow", Named("Cow"));
		catalogue().Register("Animals/Pig", Named("Pig"));
		catalogue().Register("Buses/Red", Named("RedBus"));
	}
	~CatalogueTest() override { engine::Log::SetEchoToStderr(true); }

	engine::Catalogue& catalogue() { return runtime.catalogue(); }
	// Forget lets the coroutine run on with nobody holding its task; its outcome is seen through
	// log alone.
	void Load(const std::string& key, const std::string& name) { Record(catalogue().LoadAsync(key), runtime, log, name).Forget(); }

	engine::Runtime runtime;
	Log log;
};

TEST_F(CatalogueTest, LoadsFinishAfterTheirLatencyInCompletionOrder)
{
	struct Case {
		const char* name;
		std::vector<std::pair<int, std::string>> loads; // latency, key
		Log expected;
	};
	const std::vector<Case> cases = {
		{"default latency", {{1, "Animals/Cow"}}, {"Animals/Cow@1"}},
		{"three frames", {{3, "Animals/Cow"}}, {"Animals/Cow@3"}},
		{"equal latency keeps start order", {{2, "Buses/Red"}, {2, "Animals/Cow"}}, {"Buses/Red@2", "Animals/Cow@2"}},
		{"a quicker later load finishes first", {{4, "Animals/Cow"}, {1, "Animals/Pig"}}, {"Animals/Pig@1", "Animals/Cow@4"}},
		{"zero is raised to one frame", {{0, "Animals/Pig"}}, {"Animals/Pig@1"}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		// A runtime per case starts the frame count at zero, so the expected frame equals the
		// latency.
		engine::Runtime rt;
		Log finished;
		for (const auto& [latency, key] : c.loads) {
			rt.catalogue().Register(key, Named(key));
			// The latency is set before each load and counts for that load only: with 4 for the
			// cow and then 1 for the pig, the pig arrives at frame 1 and the cow still at frame 4.
			rt.catalogue().SetLatencyFrames(latency);
			Record(rt.catalogue().LoadAsync(key), rt, finished, key).Forget();
		}
		EXPECT_TRUE(finished.empty()) << "a load never finishes inside the call";
		// Five frames outlast the longest latency in the table, which is 4.
		rt.RunFrames(5);
		EXPECT_EQ(c.expected, finished);
	}
}

TEST_F(CatalogueTest, LoadedAssetsAreCachedUntilReleased)
{
	Load("Animals/Cow", "first");
	runtime.Frame(0.1F);
	ASSERT_TRUE(catalogue().IsLoaded("Animals/Cow"));
	EXPECT_FALSE(catalogue().IsLoaded("Animals/Pig"));

	Task<const Template*> cached = catalogue().LoadAsync(engine::AssetReference{"Animals/Cow"});
	ASSERT_TRUE(cached.IsDone()) << "a loaded asset comes back at once";
	EXPECT_EQ("Cow", cached.Result()->name);

	EXPECT_TRUE(catalogue().Release("Animals/Cow"));
	// The first release already dropped the asset, so a second one has nothing to release and says
	// so.
	EXPECT_FALSE(catalogue().Release("Animals/Cow"));
	EXPECT_FALSE(catalogue().IsLoaded("Animals/Cow"));
	EXPECT_EQ("Cow", cached.Result()->name) << "a released template stays readable";
	Load("Animals/Cow", "again");
	runtime.Frame(0.1F);
	// The second request is made after frame 1, so it ends at frame 2; had the release kept the
	// cached asset, it would read again@1.
	EXPECT_EQ((Log{"first@1", "again@2"}), log) << "after a release the next load waits again";

	Load("Animals/Pig", "pig");
	runtime.Frame(0.1F);
	catalogue().ReleaseAll();
	EXPECT_FALSE(catalogue().IsLoaded("Animals/Cow"));
	EXPECT_FALSE(catalogue().IsLoaded("Animals/Pig"));
}

TEST_F(CatalogueTest, AnUnknownKeyLogsAnErrorAndGivesNull)
{
	engine::LogCapture errors;
	Load("Animals/Unicorn", "unicorn");
	// Creating from an unknown key fails the same way as loading it: the task still completes,
	// with null, so a waiter is never left hanging.
	Task<engine::GameObject*> instance = catalogue().InstantiateAsync("Animals/Unicorn");
	runtime.Frame(0.1F);
	EXPECT_EQ((Log{"unicorn@1 null"}), log);
	ASSERT_TRUE(instance.IsDone());
	EXPECT_EQ(nullptr, instance.Result());
	EXPECT_TRUE(errors.Contains(engine::LogLevel::Error, "Animals/Unicorn"));
	EXPECT_FALSE(catalogue().IsLoaded("Animals/Unicorn"));
}

TEST_F(CatalogueTest, InstancesAreReleasedOnlyByTheCatalogueThatMadeThem)
{
	engine::GameObject& content = runtime.CreateGameObject("Content");
	content.transform().SetPosition({1.0F, 2.0F, 3.0F});
	Task<engine::GameObject*> creating = catalogue().InstantiateAsync("Animals/Cow", &content.transform());
	// The instance does not exist until the load has finished, so the result can be read only
	// after the frame below.
	EXPECT_FALSE(creating.IsDone());
	runtime.Frame(0.1F);
	ASSERT_TRUE(creating.IsDone());
	engine::GameObject* cow = creating.Result();
	ASSERT_NE(nullptr, cow);
	EXPECT_EQ(&content.transform(), cow->transform().parent());
	EXPECT_TRUE(cow->GetComponent<Woken>().awake);
	EXPECT_TRUE(catalogue().IsInstance(*cow));

	engine::GameObject& foreign = runtime.CreateGameObject("Foreign");
	// A Ref can be asked whether its object still lives, which a plain pointer cannot tell once
	// the object is destroyed.
	const engine::Ref<engine::GameObject> foreignRef(foreign);
	EXPECT_FALSE(catalogue().ReleaseInstance(foreign));
	EXPECT_FALSE(catalogue().ReleaseInstance(content)) << "a parent of an instance is not an instance";
	EXPECT_TRUE(foreignRef.Alive());

	// This drops the loaded templates; the cow made from one of them must stay alive and still be
	// known as an instance, as the release further down shows.
	catalogue().ReleaseAll();
	const engine::Ref<engine::GameObject> cowRef(cow);
	runtime.Frame(0.1F);
	EXPECT_TRUE(cowRef.Alive()) << "releasing assets never destroys live objects";

	EXPECT_TRUE(catalogue().ReleaseInstance(*cow));
	// The release happens outside a frame, so the waiting destroy is carried out by hand before
	// the Ref is asked.
	runtime.FlushDestroys();
	EXPECT_FALSE(cowRef.Alive());
	EXPECT_TRUE(foreignRef.Alive());
}

TEST_F(CatalogueTest, AnInstanceReleasedTwiceReportsFailureTheSecondTime)
{
	Task<engine::GameObject*> creating =
		catalogue().InstantiateAsync("Buses/Red", {5.0F, 0.0F, 0.0F}, engine::math::Identity, nullptr);
	runtime.Frame(0.1F);
	engine::GameObject* bus = creating.Result();
	ASSERT_NE(nullptr, bus);
	EXPECT_EQ(5.0F, bus->transform().position().x);
	const engine::Ref<engine::GameObject> busRef(bus);
	// Inside a frame the destroy waits for the frame's end, so the object can be offered a second time.
	std::vector<bool> released;
	// Everything the coroutine needs is passed as a parameter, which its frame keeps. Captures
	// would belong to the temporary lambda, which is gone once this statement ends, before the
	// coroutine resumes.
	[](engine::Runtime& rt, engine::GameObject& object, std::vector<bool>& out) -> Task<void> {
		co_await engine::NextFrame{rt};
		out.push_back(rt.catalogue().ReleaseInstance(object));
		out.push_back(rt.catalogue().ReleaseInstance(object));
	}(runtime, *bus, released).Forget();
	runtime.Frame(0.1F);
	EXPECT_EQ((std::vector<bool>{true, false}), released);
	EXPECT_FALSE(busRef.Alive());
}

TEST_F(CatalogueTest, AParentDestroyedDuringTheLoadGetsNoInstance)
{
	engine::LogCapture warnings;
	engine::GameObject& parent = runtime.CreateGameObject("Pen");
	// With two frames of latency the load is still under way when the parent is destroyed.
	catalogue().SetLatencyFrames(2);
	Task<engine::GameObject*> creating = catalogue().InstantiateAsync("Animals/Pig", &parent.transform());
	runtime.Destroy(parent);
	runtime.RunFrames(2);
	ASSERT_TRUE(creating.IsDone());
	EXPECT_EQ(nullptr, creating.Result());
	// The pig must not turn up without a parent either; the load ends in null and a single
	// warning.
	EXPECT_EQ(nullptr, runtime.TryFind("Pig"));
	EXPECT_EQ(1, warnings.Count(engine::LogLevel::Warning));
}

TEST_F(CatalogueTest, EndingTheRuntimeWithLoadsPendingFreesTheirWaiters)
{
	// As a local of the waiting coroutine it is destroyed together with the coroutine's frame,
	// which makes the freeing of that frame visible.
	struct Sentinel {
		bool* destroyed;
		~Sentinel() { *destroyed = true; }
	};
	// Both flags live outside the inner block because they are written, or checked, after the
	// runtime in it has ended.
	bool destroyed = false;
	bool resumed = false;
	{
		engine::Runtime rt;
		rt.catalogue().Register("Animals/Cow", Named("Cow"));
		rt.catalogue().SetLatencyFrames(10);
		[](engine::Catalogue& catalogue, bool* flag, bool* after) -> Task<void> {
			Sentinel sentinel{flag};
			(void)co_await catalogue.InstantiateAsync("Animals/Cow");
			*after = true;
		}(rt.catalogue(), &destroyed, &resumed)
													.Forget();
		// Two frames of a latency of 10 leave the load pending when the block closes.
		rt.RunFrames(2);
		EXPECT_EQ(1, rt.catalogue().pendingLoadCount());
	}
	EXPECT_TRUE(destroyed);
	// Together the two flags show that the waiter was destroyed where it slept and was not resumed
	// with a null result.
	EXPECT_FALSE(resumed);
}

}
