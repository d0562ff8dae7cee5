// The frame loop calls each per-frame hook only on the components that have one, in the order the objects
// were created and the components added; enabling, activating and re-parenting during a frame count at once.
#include "engine/GameObject.h"
#include "engine/Runtime.h"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::GameObject;

// Logs its name on Update and the name with ".late" on LateUpdate. The optional callback lets a
// test change the hierarchy from inside the frame.
class Ticker final : public engine::Component {
public:
	Ticker(std::vector<std::string>& log, std::string name, std::function<void()> onUpdate = {})
		: _log(log), _name(std::move(name)), _onUpdate(std::move(onUpdate))
	{
	}

protected:
	void Update() override
	{
		// Logged before the callback runs, so a ticker that alters others still shows its own
		// place in the order.
		_log.push_back(_name);
		if (_onUpdate)
			_onUpdate();
	}
	void LateUpdate() override { _log.push_back(_name + ".late"); }

private:
	std::vector<std::string>& _log;
	std::string _name;
	std::function<void()> _onUpdate;
};

// A component with no per-frame hook of its own.
class Quiet final : public engine::Component {};

// Member order matters: the runtime must be built before the references that call it, and second
// before child, which hangs under it. The creation order first, second, child is what the expected
// logs rely on.
struct Yard {
	engine::Runtime runtime;
	std::vector<std::string> log;
	GameObject& first = runtime.CreateGameObject("First");
	GameObject& second = runtime.CreateGameObject("Second");
	GameObject& child = runtime.CreateGameObject("Child", &second.transform());

	// Clears the log first, so the returned copy holds the lines of this one frame only.
	std::vector<std::string> Frame()
	{
		log.clear();
		runtime.Frame(1.0F / 60.0F);
		return log;
	}
};

TEST(FrameHookLists, HooksRunInCreationOrderAndFollowChangesMadeDuringTheFrame)
{
	struct Case {
		std::string name;
		std::function<void(Yard&)> setUp;
		std::vector<std::string> secondFrame;
	};
	using Log = std::vector<std::string>;
	// Each setUp prepares a fresh yard and may run frames of its own. The expected log is that of
	// the second frame the loop runs afterwards.
	const Case cases[] = {
		{"a component added later to an older object runs before newer objects",
			[](Yard& y) {
				y.second.AddComponent<Ticker>(y.log, "s");
				y.runtime.Frame(1.0F / 60.0F);
				// Quiet sits ahead of the ticker on the same object and must leave no trace in the
				// log.
				y.first.AddComponent<Quiet>();
				// "s" has already run a frame when "f" is added, yet "f" comes first because its
				// object is older.
				y.first.AddComponent<Ticker>(y.log, "f");
			},
			Log{"f", "s", "f.late", "s.late"}},
		{"enabled by an earlier component in the same frame",
			[](Yard& y) {
				auto& late = y.second.AddComponent<Ticker>(y.log, "s");
				y.first.AddComponent<Ticker>(y.log, "f", [&late] { late.SetEnabled(true); });
				y.runtime.Frame(1.0F / 60.0F);
				// Disabled only after the setup frame, so the ticker runs again only if "f"
				// switches it back on.
				late.SetEnabled(false);
			},
			Log{"f", "s", "f.late", "s.late"}},
		{"disabled by an earlier component in the same frame",
			[](Yard& y) {
				auto& late = y.second.AddComponent<Ticker>(y.log, "s");
				y.first.AddComponent<Ticker>(y.log, "f", [&late] { late.SetEnabled(false); });
			},
			Log{"f", "f.late"}},
		{"its parent deactivated by an earlier component",
			[](Yard& y) {
				y.child.AddComponent<Ticker>(y.log, "c");
				// The child's own active flag stays set. It stops running because its parent,
				// second, is inactive.
				y.first.AddComponent<Ticker>(y.log, "f", [&y] { y.second.SetActive(false); });
			},
			Log{"f", "f.late"}},
		{"moved under an inactive parent by an earlier component",
			[](Yard& y) {
				y.first.SetActive(false);
				y.child.AddComponent<Ticker>(y.log, "c");
				// The child leaves an active parent for an inactive one, so "c" drops out although
				// neither it nor its object was switched off directly.
				y.second.AddComponent<Ticker>(y.log, "s", [&y] { y.child.transform().SetParent(&y.first.transform()); });
			},
			Log{"s", "s.late"}},
		{"a component destroyed during a frame runs to its end, then never again",
			[](Yard& y) {
				auto& doomed = y.second.AddComponent<Ticker>(y.log, "s");
				// The ticker asks every frame; once the component is gone there is nothing left to destroy.
				y.first.AddComponent<Ticker>(y.log, "f", [&y, target = engine::Ref<Ticker>(&doomed)] {
					// The handle reads null once the component is gone, which keeps later frames
					// from destroying it twice.
					if (Ticker* alive = target.Get())
						y.runtime.Destroy(*alive);
				});
				y.runtime.Frame(1.0F / 60.0F);
				// "f" asks for the destruction before "s" has updated, yet both hooks of "s" still
				// run in that frame because destruction is deferred.
				EXPECT_EQ(y.log, (Log{"f", "s", "f.late", "s.late"}));
			},
			Log{"f", "f.late"}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		Yard yard;
		c.setUp(yard);
		// This frame lets the change happen and its log is dropped; the next line compares the
		// frame that follows.
		yard.Frame();
		EXPECT_EQ(yard.Frame(), c.secondFrame);
	}
}

TEST(FrameHookLists, ActiveInHierarchyFollowsEveryActivationAndReparenting)
{
	Yard yard;
	GameObject& grandchild = yard.runtime.CreateGameObject("Grandchild", &yard.child.transform());
	// An independent answer to compare with: an object counts as active only if its own flag and
	// that of each ancestor is set, found by climbing to the root.
	const auto walked = [](const GameObject& object) {
		for (const engine::Transform* node = &object.transform(); node != nullptr; node = node->parent())
			if (!node->gameObject().activeSelf())
				return false;
		return true;
	};
	// The steps build on each other. For example, switching second back on leaves child inactive
	// through its own flag; later child is switched on under an inactive first and stays inactive
	// until the last step activates first.
	const std::vector<std::function<void()>> steps = {
		[&] { yard.second.SetActive(false); },
		[&] { yard.child.SetActive(false); },
		[&] { yard.second.SetActive(true); },
		[&] { yard.child.transform().SetParent(&yard.first.transform()); },
		[&] { yard.first.SetActive(false); },
		[&] { yard.child.SetActive(true); },
		[&] { grandchild.transform().SetParent(&yard.second.transform()); },
		[&] { grandchild.transform().SetParent(nullptr); },
		[&] { yard.first.SetActive(true); },
	};
	for (std::size_t i = 0; i < steps.size(); ++i) {
		steps[i]();
		// Checks all four objects after each step, so a change that wrongly touches an unrelated
		// branch is caught too.
		for (const GameObject* object : {&yard.first, &yard.second, &yard.child, &grandchild})
			EXPECT_EQ(object->activeInHierarchy(), walked(*object)) << "step " << i << ", " << object->name();
	}
}

}
