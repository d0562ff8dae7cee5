// Physics keeps every collider's world shape until something marks it: these are the writes that must mark
// it, each seen by the very next query or step with nothing else touched in between.
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>
#include <functional>
#include <optional>
#include <string>

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::Vector3;

// A pen three levels deep (farm, pen, gate) with a unit box gate at z = 10, a trigger zone beside it and
// a second box far away; a ray looks along z from the origin.
struct Farm {
	engine::Runtime runtime;
	GameObject& farm = runtime.CreateGameObject("Farm");
	GameObject& pen = runtime.CreateGameObject("Pen", &farm.transform());
	GameObject& gate = runtime.CreateGameObject("Gate", &pen.transform());
	GameObject& zone = runtime.CreateGameObject("Zone");
	GameObject& far = runtime.CreateGameObject("Far");
	int enters = 0;
	int exits = 0;

	Farm()
	{
		runtime.time().SetOneStepPerFrame(true);
		gate.transform().SetPosition({0, 0, 10});
		gate.AddComponent<BoxCollider>();
		zone.transform().SetPosition({5, 0, 10});
		zone.AddComponent<BoxCollider>().SetIsTrigger(true);
		far.transform().SetPosition({0, 0, 40});
		far.AddComponent<BoxCollider>();
		zone.AddComponent<Counter>(*this);
		// Read everything once so that each case starts from cached shapes.
		runtime.Frame(0.02F);
		(void)Cast();
	}

	[[nodiscard]] std::string Cast(engine::LayerMask mask = engine::LayerMask::Everything())
	{
		const auto hit = runtime.physics().Raycast({{0, 0, 0}, {0, 0, 1}}, engine::Physics::Infinity, mask);
		return hit ? hit->collider->gameObject().name() : "(none)";
	}

	class Counter final : public engine::Component {
	public:
		explicit Counter(Farm& farm) : _farm(farm) {}

	protected:
		void OnTriggerEnter(engine::Collider&) override { ++_farm.enters; }
		void OnTriggerExit(engine::Collider&) override { ++_farm.exits; }

	private:
		Farm& _farm;
	};
};

TEST(PhysicsStaleShapes, QueriesSeeEveryWriteThatMovesOrReshapesACollider)
{
	struct Case {
		std::string name;
		std::function<void(Farm&)> change;
		std::string hit;
	};
	const Case cases[] = {
		{"nothing changed", [](Farm&) {}, "Gate"},
		{"the grandparent moved", [](Farm& f) { f.farm.transform().SetPosition({3, 0, 0}); }, "Far"},
		{"the parent turned the gate aside",
			[](Farm& f) {
				f.pen.transform().SetPosition({0, 0, 10});
				f.gate.transform().SetLocalPosition({0, 0, 0});
				f.runtime.physics().Step(0.02F);
				f.pen.transform().SetEulerAngles({0, 90, 0});
				f.gate.transform().SetLocalPosition({0, 0, 3});
			},
			"Far"},
		{"the parent grew past the far box", [](Farm& f) { f.pen.transform().SetLocalScale({5, 5, 5}); }, "Far"},
		{"re-parented under something moved",
			[](Farm& f) {
				f.far.transform().SetPosition({0, 30, 0});
				f.gate.transform().SetParent(&f.far.transform(), false);
			},
			"(none)"},
		{"the gate grew",
			[](Farm& f) {
				f.gate.transform().SetPosition({3, 0, 10});
				(void)f.Cast();
				f.gate.GetComponent<BoxCollider>().SetSize({7, 1, 1});
			},
			"Gate"},
		// A moved collider's shape comes from the settings read at its last change: a change must be seen
		// by every later move, also one made while the collider was out of physics.
		{"the gate grew, then walked aside",
			[](Farm& f) {
				f.gate.GetComponent<BoxCollider>().SetSize({7, 1, 1});
				(void)f.Cast();
				f.gate.transform().SetPosition({3, 0, 10});
			},
			"Gate"},
		{"the gate grew while switched off, then walked aside",
			[](Farm& f) {
				auto& box = f.gate.GetComponent<BoxCollider>();
				box.SetEnabled(false);
				box.SetSize({7, 1, 1});
				box.SetEnabled(true);
				(void)f.Cast();
				f.gate.transform().SetPosition({3, 0, 10});
			},
			"Gate"},
		{"the gate went onto a masked layer", [](Farm& f) { f.gate.SetLayer(f.runtime.physics().RegisterLayer("Hidden")); },
			"Far"},
		{"the cell size changed", [](Farm& f) { f.runtime.physics().SetBroadPhaseCellSize(0.25F); }, "Gate"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		Farm farm;
		c.change(farm);
		const int hidden = farm.runtime.physics().NameToLayer("Hidden");
		const engine::LayerMask mask = hidden < 0 ? engine::LayerMask::Everything()
												  : engine::LayerMask(~engine::LayerMask::FromLayer(hidden).value);
		EXPECT_EQ(farm.Cast(mask), c.hit);
	}
}

TEST(PhysicsStaleShapes, StepsSeeParentsBodiesAndFlagsChangedBetweenThem)
{
	struct Case {
		std::string name;
		std::function<void(Farm&)> change;
		int enters;
		int exits;
	};
	const Case cases[] = {
		{"the parent carried the gate into the zone", [](Farm& f) { f.farm.transform().SetPosition({5, 0, 0}); }, 1, 0},
		{"the zone stopped being a trigger while switched off, then the gate came in",
			[](Farm& f) {
				auto& zone = f.zone.GetComponent<BoxCollider>();
				zone.SetEnabled(false);
				zone.SetIsTrigger(false);
				zone.SetEnabled(true);
				f.runtime.Frame(0.02F);
				f.pen.transform().SetPosition({5, 0, 0});
			},
			0, 0},
		{"the zone stopped being a trigger after the gate came in",
			[](Farm& f) {
				f.pen.transform().SetPosition({5, 0, 0});
				f.runtime.Frame(0.02F);
				f.zone.GetComponent<BoxCollider>().SetIsTrigger(false);
			},
			1, 1},
		{"a body above both makes them one",
			[](Farm& f) {
				f.zone.transform().SetParent(&f.pen.transform());
				f.gate.transform().SetPosition({5, 0, 10});
				f.runtime.Frame(0.02F);
				f.farm.AddComponent<engine::Rigidbody>();
			},
			1, 1},
		{"re-parented under the zone's body",
			[](Farm& f) {
				f.zone.AddComponent<engine::Rigidbody>();
				f.gate.transform().SetPosition({5, 0, 10});
				f.runtime.Frame(0.02F);
				f.gate.transform().SetParent(&f.zone.transform());
			},
			1, 1},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		Farm farm;
		c.change(farm);
		farm.runtime.Frame(0.02F);
		EXPECT_EQ(farm.enters, c.enters);
		EXPECT_EQ(farm.exits, c.exits);
	}
}

}
