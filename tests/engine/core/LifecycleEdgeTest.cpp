/*
 * Covers the awkward moments of object life: destroying or deactivating from inside a hook, moving
 * objects across inactive parents, adding components in mid-frame, nested templates, scene changes
 * and colliders. A Probe component journals its hooks and can run a test's callback inside four of
 * them. Tests change the hierarchy, advance with Frame or FlushDestroys, and compare the journal
 * before and after. Destruction is deferred to a flush or frame, so handles are used where an
 * object may already be gone.
 */
#include "engine/DiContainer.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// Notes every hook as "name:Hook" and lets a test act from inside any of them.
class Probe final : public engine::Component {
public:
	Probe(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}

	// Optional actions, each run from inside its hook. For Awake and OnEnable they take effect
	// only if set before the component wakes, as a template builder can do.
	std::function<void(Probe&)> onAwake;
	std::function<void(Probe&)> onEnable;
	std::function<void(Probe&)> onStart;
	std::function<void(Probe&)> onUpdate;

protected:
	void Awake() override { Note("Awake", onAwake); }
	void OnEnable() override { Note("OnEnable", onEnable); }
	void Start() override { Note("Start", onStart); }
	void Update() override { Note("Update", onUpdate); }
	void OnDisable() override { Note("OnDisable", {}); }
	void OnDestroy() override { Note("OnDestroy", {}); }

private:
	void Note(const char* hook, const std::function<void(Probe&)>& action)
	{
		// The line is recorded before the action, so hooks that the action triggers appear after
		// the one that caused them.
		_journal.push_back(_name + ":" + hook);
		if (action)
			action(*this);
	}
	Journal& _journal;
	std::string _name;
};

// Matches whole lines such as "child:OnDestroy", so probes with different names are counted apart.
int Count(const Journal& journal, const std::string& line)
{
	return static_cast<int>(std::count(journal.begin(), journal.end(), line));
}

// A hook that destroys or deactivates its own object while the object is being born.
TEST(LifecycleEdges, DestroyOrDeactivateFromInsideTheWakeHooks)
{
	enum class Act { Destroy, Deactivate };
	struct Case {
		const char* hook;
		Act act;
		Journal expected;
	};
	// Destroying is deferred: the wake goes on to OnEnable, and a destroy in Start still allows
	// one Update. Deactivating acts at once: from Awake it prevents OnEnable, so no OnDisable
	// follows either, and from Start it prevents the Update of the same frame.
	const Case cases[] = {
		{"Awake", Act::Destroy, {"p:Awake", "p:OnEnable", "p:OnDisable", "p:OnDestroy"}},
		{"OnEnable", Act::Destroy, {"p:Awake", "p:OnEnable", "p:OnDisable", "p:OnDestroy"}},
		{"Start", Act::Destroy, {"p:Awake", "p:OnEnable", "p:Start", "p:Update", "p:OnDisable", "p:OnDestroy"}},
		{"Awake", Act::Deactivate, {"p:Awake"}},
		{"OnEnable", Act::Deactivate, {"p:Awake", "p:OnEnable", "p:OnDisable"}},
		{"Start", Act::Deactivate, {"p:Awake", "p:OnEnable", "p:Start", "p:OnDisable"}},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(std::string(c.hook) + (c.act == Act::Destroy ? " destroys" : " deactivates"));
		Journal journal;
		engine::Runtime runtime;
		// The probe gets its callback inside the builder, before any hook has run; after
		// Instantiate returns, Awake and OnEnable would already have passed.
		engine::Template source{"Spawned", [&](engine::GameObject& root) {
			auto& probe = root.AddComponent<Probe>(journal, "p");
			auto act = [&, hook = std::string(c.hook)](Probe& self) {
				if (c.act == Act::Destroy)
					self.runtime().Destroy(self.gameObject());
				else
					self.gameObject().SetActive(false);
			};
			if (std::string(c.hook) == "Awake")
				probe.onAwake = act;
			else if (std::string(c.hook) == "OnEnable")
				probe.onEnable = act;
			else
				probe.onStart = act;
		}};
		// Still valid to take here even if a hook asked for destruction, because the object lives
		// until a later flush. The handle can then be questioned after the frames.
		engine::Ref<engine::GameObject> spawned(&runtime.Instantiate(source));
		runtime.Frame(0.02F);
		// The second frame shows that no hook repeats and that a deactivated object stays quiet.
		runtime.Frame(0.02F);
		EXPECT_EQ(journal, c.expected);
		// Only the destroyed object may be gone; a deactivated one still exists.
		EXPECT_EQ(spawned.Alive(), c.act == Act::Deactivate);
	}
}

TEST(LifecycleEdges, DestroyingAChildAndThenItsParentInOneFrameEndsEachOnce)
{
	struct Case {
		const char* name;
		bool childFirst;
	};
	for (const Case c : {Case{"child first", true}, Case{"parent first", false}}) {
		SCOPED_TRACE(c.name);
		Journal journal;
		engine::Runtime runtime;
		auto& parent = runtime.CreateGameObject("Parent");
		parent.AddComponent<Probe>(journal, "parent");
		auto& child = runtime.CreateGameObject("Child", &parent.transform());
		auto& childProbe = child.AddComponent<Probe>(journal, "child");
		// Taken on the child's component, so it also shows that ending an object ends its
		// components.
		engine::Ref<Probe> childHandle(&childProbe);
		runtime.Frame(0.02F);
		// Drops the wake and update lines, leaving only what destruction writes.
		journal.clear();
		if (c.childFirst) {
			runtime.Destroy(child);
			runtime.Destroy(parent);
		} else {
			// Destroying the parent already covers the child, so the second request must not run
			// the child's hooks again.
			runtime.Destroy(parent);
			runtime.Destroy(child);
		}
		EXPECT_TRUE(childHandle.Alive()) << "nothing happens before the flush";
		runtime.FlushDestroys();
		EXPECT_EQ(Count(journal, "child:OnDestroy"), 1);
		EXPECT_EQ(Count(journal, "child:OnDisable"), 1);
		EXPECT_EQ(Count(journal, "parent:OnDestroy"), 1);
		EXPECT_FALSE(childHandle.Alive()) << "a handle to a component of a destroyed object reads null";
		// Both objects have left the runtime's list, whichever was destroyed first.
		EXPECT_TRUE(runtime.objects().empty());
	}
}

TEST(LifecycleEdges, ReparentingAcrossAnInactiveParentFollowsTheHierarchy)
{
	Journal journal;
	engine::Runtime runtime;
	auto& shelf = runtime.CreateGameObject("Shelf");
	shelf.SetActive(false);
	auto& stage = runtime.CreateGameObject("Stage");
	auto& item = runtime.CreateGameObject("Item", &shelf.transform());
	// Added under an inactive parent, so even Awake has to wait.
	item.AddComponent<Probe>(journal, "item");
	runtime.Frame(0.02F);
	EXPECT_TRUE(journal.empty()) << "nothing wakes under an inactive parent";

	item.transform().SetParent(&stage.transform());
	// Compared without running a frame: the hooks run inside SetParent.
	EXPECT_EQ(journal, (Journal{"item:Awake", "item:OnEnable"})) << "moving under an active parent activates it";
	runtime.Frame(0.02F);
	// Start was still owed from the first activation and is paid in the next frame, before the
	// first Update.
	EXPECT_EQ(Count(journal, "item:Start"), 1);
	EXPECT_EQ(Count(journal, "item:Update"), 1);

	journal.clear();
	item.transform().SetParent(&shelf.transform());
	EXPECT_EQ(journal, (Journal{"item:OnDisable"})) << "moving under an inactive parent deactivates it";
	runtime.Frame(0.02F);
	EXPECT_EQ(Count(journal, "item:Update"), 0);

	journal.clear();
	shelf.SetActive(true);
	// The item never left the shelf, so activating the shelf enables it again. Awake and Start are
	// not repeated.
	EXPECT_EQ(journal, (Journal{"item:OnEnable"}));
}

TEST(LifecycleEdges, AComponentAddedDuringAnUpdateWakesAtOnceAndUpdatesFromTheNextFrame)
{
	Journal journal;
	engine::Runtime runtime;
	auto& host = runtime.CreateGameObject("Host");
	host.AddComponent<Probe>(journal, "host").onUpdate = [&](Probe& self) {
		// Limits the addition to the first frame; otherwise each update would add another probe.
		if (runtime.time().frameCount() == 1) {
			self.gameObject().AddComponent<Probe>(journal, "late");
			// Marks the return from AddComponent, which shows that Awake and OnEnable ran inside
			// the call.
			journal.push_back("added");
		}
	};
	runtime.Frame(0.02F);
	runtime.Frame(0.02F);
	// "late" gets no Update in the frame that added it. Its Start comes before the second frame's
	// updates, where it runs after "host", the older component.
	const Journal expected{"host:Awake", "host:OnEnable", "host:Start", "host:Update", "late:Awake", "late:OnEnable",
		"added", "late:Start", "host:Update", "late:Update"};
	EXPECT_EQ(journal, expected);
}

TEST(LifecycleEdges, AnInstantiateInsideATemplateBuilderWakesWithTheOuterTemplate)
{
	struct Case {
		const char* name;
		bool underOuterRoot;
	};
	for (const Case c : {Case{"under the outer root", true}, Case{"as a root of its own", false}}) {
		SCOPED_TRACE(c.name);
		Journal journal;
		engine::Runtime runtime;
		engine::Template inner{"Inner", [&](engine::GameObject& root) { root.AddComponent<Probe>(journal, "inner"); }};
		engine::Template outer{"Outer", [&](engine::GameObject& root) {
			root.AddComponent<Probe>(journal, "outer");
			// Runs while the outer builder is still working. A null parent makes the inner object
			// a root of its own, and it must wait for the outer template all the same.
			root.runtime().Instantiate(inner, c.underOuterRoot ? &root.transform() : nullptr);
			journal.push_back("built");
		}};
		runtime.Instantiate(outer);
		journal.push_back("returned");
		runtime.Frame(0.02F);
		// "built" is pushed as the builder's last act, so finding it first means no hook of either
		// probe ran earlier.
		EXPECT_EQ(journal.front(), "built") << "hooks wait for the outer builder";
		EXPECT_EQ(Count(journal, "inner:Awake"), 1);
		EXPECT_EQ(Count(journal, "inner:Update"), 1);
		const auto returned = std::find(journal.begin(), journal.end(), "returned");
		// A missing OnEnable would give the end iterator, which is not less than the position
		// found, so this check fails in that case too.
		EXPECT_LT(std::find(journal.begin(), journal.end(), "inner:OnEnable"), returned) << "woken inside the call";
	}
}

TEST(LifecycleEdges, DestroyBetweenFramesWaitsForTheFlushOrTheFrameEnd)
{
	Journal journal;
	engine::Runtime runtime;
	auto& object = runtime.CreateGameObject("Object");
	auto& probe = object.AddComponent<Probe>(journal, "o");
	engine::Ref<Probe> handle(&probe);
	runtime.Frame(0.02F);
	// Requested outside a frame, so the object stays in place, marked as destroying, until
	// something flushes.
	runtime.Destroy(object);
	EXPECT_TRUE(handle.Alive());
	EXPECT_TRUE(object.IsDestroying());
	EXPECT_EQ(runtime.TryFind("Object"), nullptr) << "lookups skip what is about to go";
	EXPECT_TRUE(runtime.FindObjectsOfType<Probe>().empty());
	// The ordinary frame carries out the pending destruction; no explicit flush is needed.
	runtime.Frame(0.02F);
	EXPECT_FALSE(handle.Alive());
	EXPECT_EQ(Count(journal, "o:OnDestroy"), 1);
}

TEST(LifecycleEdges, DestroyingOneComponentLeavesItsObjectAndSiblings)
{
	Journal journal;
	engine::Runtime runtime;
	auto& object = runtime.CreateGameObject("Object");
	auto& doomed = object.AddComponent<Probe>(journal, "doomed");
	object.AddComponent<Probe>(journal, "kept");
	engine::Ref<Probe> handle(&doomed);
	runtime.Frame(0.02F);
	runtime.Destroy(doomed);
	// The repeated request must not lead to a second OnDestroy.
	runtime.Destroy(doomed);
	EXPECT_EQ(object.GetComponents<Probe>().size(), 1U) << "lookups skip a component about to go";
	runtime.FlushDestroys();
	EXPECT_FALSE(handle.Alive());
	EXPECT_EQ(Count(journal, "doomed:OnDestroy"), 1);
	EXPECT_EQ(Count(journal, "kept:OnDisable"), 0);
	// After the flush the component has left the object's own list, not just the lookups.
	EXPECT_EQ(object.components().size(), 1U);
}

TEST(LifecycleEdges, DontDestroyOnLoadOnAChildKeepsItsWholeTree)
{
	engine::Runtime runtime;
	runtime.scenes().Register("Level", [](engine::SceneContext& scene) {
		auto& root = scene.runtime.CreateGameObject("Root");
		scene.runtime.CreateGameObject("Child", &root.transform());
		scene.runtime.CreateGameObject("Other");
	});
	runtime.scenes().Register("Lobby", [](engine::SceneContext&) {});
	runtime.scenes().LoadNow("Level");
	// Called on the child, but the check below finds it under its old root, so the parent was kept
	// as well.
	runtime.DontDestroyOnLoad(*runtime.TryFind("Child"));
	runtime.scenes().LoadNow("Lobby");
	EXPECT_NE(runtime.TryFind("Root/Child"), nullptr);
	// A kept object no longer belongs to the scene that made it; its scene id reads -1.
	EXPECT_EQ(runtime.TryFind("Root")->sceneId(), -1);
	// The sibling root was not marked and goes away with its scene, which shows that only the one
	// tree was kept.
	EXPECT_EQ(runtime.TryFind("Other"), nullptr);
}

}

#include "engine/Physics.h"
#include "engine/physics/BoxCollider.h"

namespace {

// Colliders follow the hierarchy: moved under an inactive holder (a pool, say) they leave the world.
TEST(LifecycleEdges, AColliderReparentedUnderAnInactiveHolderLeavesTheQueries)
{
	engine::Runtime runtime;
	auto& pool = runtime.CreateGameObject("Pool");
	pool.SetActive(false);
	auto& stage = runtime.CreateGameObject("Stage");
	auto& crate = runtime.CreateGameObject("Crate", &stage.transform());
	crate.AddComponent<engine::BoxCollider>();
	// Starts five units above the origin and points straight down, so it meets the crate when the
	// crate sits at the origin with its collider active.
	const engine::Ray down{{0, 5, 0}, {0, -1, 0}};
	struct Step {
		engine::Transform* parent;
		bool hit;
	};
	// A null parent makes the crate a root, which is active again. The list goes in and out of the
	// pool twice, so returning to the world is tested as well as leaving it.
	const Step steps[] = {{&stage.transform(), true}, {&pool.transform(), false}, {nullptr, true},
		{&pool.transform(), false}, {&stage.transform(), true}};
	int index = 0;
	for (const Step& step : steps) {
		SCOPED_TRACE(index++);
		crate.transform().SetParent(step.parent, false);
		// Puts the crate back on the ray's line after the move, so a miss comes from the inactive
		// parent and not from its position.
		crate.transform().SetLocalPosition({0, 0, 0});
		// No frame runs between the move and the query, so the physics world must already reflect
		// the new parent.
		EXPECT_EQ(runtime.physics().Raycast(down).has_value(), step.hit);
	}
}

}
