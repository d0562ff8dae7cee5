/*
 * Checks which trigger callbacks a physics step delivers, to whom and in what order. Recorders on
 * the objects of a small scene all append to one journal, so the text and order of its entries
 * show the delivery across objects. The table test builds a fresh scene per case, then for each
 * step clears the journal, runs an action and one frame, and compares the whole journal. Two
 * further tests add a component to the zone that looks at, or destroys, the scene from inside the
 * callback.
 */
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;
using Journal = std::vector<std::string>;

// Writes "<own object> enter|exit <other object>" for every trigger callback it receives.
class TriggerRecorder final : public engine::Component {
public:
	explicit TriggerRecorder(Journal& journal) : _journal(journal) {}

protected:
	void OnTriggerEnter(engine::Collider& other) override
	{
		_journal.push_back(gameObject().name() + " enter " + other.gameObject().name());
	}
	void OnTriggerExit(engine::Collider& other) override
	{
		_journal.push_back(gameObject().name() + " exit " + other.gameObject().name());
	}

private:
	// Shared by the recorders of one Meadow, so entries from different objects stand in the order
	// they were delivered.
	Journal& _journal;
};

// A level in miniature: a static trigger zone at the origin, a second trigger pen beside it, and a cow
// (a solid box on a kinematic body) standing well away from both.
struct Meadow {
	engine::Runtime runtime;
	Journal journal;
	GameObject* zone = nullptr;
	GameObject* pen = nullptr;
	GameObject* cow = nullptr;

	Meadow()
	{
		// One physics step per Frame call lets each table step be checked against exactly one
		// round of callbacks.
		runtime.time().SetOneStepPerFrame(true);
		// The order of these calls matters: the collider registered first hears of a pair first,
		// which is why the expected lists name the zone before the cow.
		zone = &Spawn("Zone", {0, 0, 0}, true, false);
		pen = &Spawn("Pen", {4, 0, 0}, true, false);
		cow = &Spawn("Cow", {10, 0, 0}, false, true);
	}

	// The position is a world position even when a parent is given: the Nose at x = 10 under a cow
	// at x = 10 sits inside the cow, not at x = 20.
	GameObject& Spawn(const std::string& name, const Vector3& position, bool trigger, bool body,
		engine::Transform* parent = nullptr)
	{
		GameObject& object = runtime.CreateGameObject(name, parent);
		object.transform().SetPosition(position);
		object.AddComponent<BoxCollider>().SetIsTrigger(trigger);
		if (body)
			object.AddComponent<Rigidbody>();
		// Added last here, but still ahead of whatever a test attaches to the object later; the
		// teardown test relies on that order.
		object.AddComponent<TriggerRecorder>(journal);
		return object;
	}

	Rigidbody& cowBody() const { return cow->GetComponent<Rigidbody>(); }
	BoxCollider& collider(GameObject* object) const { return object->GetComponent<BoxCollider>(); }
	// Asking again for a known name must give the same layer: the table looks up "Clickable" once
	// to switch off its contacts and once more to put the cow on it.
	int Layer(const std::string& name) { return runtime.physics().RegisterLayer(name); }
};

using Action = std::function<void(Meadow&)>;

void Nothing(Meadow&) {}
// The move waits for the next step. With unit boxes the cow then spans x from 0 to 1, which
// overlaps the zone (-0.5 to 0.5) and stays clear of the pen (3.5 to 4.5).
void CowIntoZone(Meadow& m) { m.cowBody().MovePosition({0.5F, 0, 0}); }
void CowAway(Meadow& m) { m.cowBody().MovePosition({10, 0, 0}); }

// Both sides of a pair are told, each by its own callback.
const Journal Enters{"Zone enter Cow", "Cow enter Zone"};
const Journal Exits{"Zone exit Cow", "Cow exit Zone"};

TEST(PhysicsTriggers, ContractTable)
{
	struct Step {
		Action action;
		// The complete journal of this one step; an empty list demands silence.
		Journal expected;
	};
	struct Case {
		std::string name;
		// Runs before the first frame, so what it spawns or switches is already in place when the
		// first step looks for overlaps.
		Action setup;
		std::vector<Step> steps;
	};
	const std::vector<Case> cases = {
		{"walking in reports enter once, walking out exit", Nothing,
			{{CowIntoZone, Enters}, {Nothing, {}}, {CowAway, Exits}, {Nothing, {}}}},
		{"a transform write is seen at the next step", Nothing,
			{{[](Meadow& m) { m.cow->transform().SetPosition({0, 0, 0.5F}); }, Enters}}},
		{"disabling reports no exit; enabling inside reports enter", Nothing,
			{{CowIntoZone, Enters}, {[](Meadow& m) { m.collider(m.cow).SetEnabled(false); }, {}}, {Nothing, {}},
				{[](Meadow& m) { m.collider(m.cow).SetEnabled(true); }, Enters}}},
		{"disabled colliders leave quietly even when they move out", Nothing,
			{{CowIntoZone, Enters}, {[](Meadow& m) {
				 // The collider goes off before the move lands, and the overlap is forgotten
				 // without an exit. When it comes back on in the next step the cow stands at x =
				 // 10, so there is no enter either.
				 m.collider(m.cow).SetEnabled(false);
				 CowAway(m);
			 }, {}},
				{[](Meadow& m) { m.collider(m.cow).SetEnabled(true); }, {}}}},
		{"deactivating reports no exit; activating inside reports enter", Nothing,
			{{CowIntoZone, Enters}, {[](Meadow& m) { m.cow->SetActive(false); }, {}},
				{[](Meadow& m) { m.cow->SetActive(true); }, Enters}}},
		{"switching off and on between two steps counts as a new arrival", Nothing,
			{{CowIntoZone, Enters}, {[](Meadow& m) {
				 m.collider(m.zone).SetEnabled(false);
				 // Coming back on registers the zone anew, now behind the cow. That is why this
				 // case expects the cow's entry first, the reverse of Enters.
				 m.collider(m.zone).SetEnabled(true);
			 }, {"Cow enter Zone", "Zone enter Cow"}}}},
		{"destroying reports no exit", Nothing,
			{{CowIntoZone, Enters}, {[](Meadow& m) { m.runtime.Destroy(*m.cow); }, {}}, {Nothing, {}}}},
		{"created inside reports enter at the next step",
			[](Meadow& m) { m.Spawn("Calf", {0, 0, 0}, false, true); },
			{{Nothing, {"Zone enter Calf", "Calf enter Zone"}}, {Nothing, {}}}},
		{"exits come before enters in one step", Nothing,
			{{CowIntoZone, Enters},
				{[](Meadow& m) { m.cowBody().MovePosition({4, 0, 0}); },
					{"Zone exit Cow", "Cow exit Zone", "Pen enter Cow", "Cow enter Pen"}}}},
		{"colliders of one body never pair; child colliders ride with it",
			[](Meadow& m) { m.Spawn("Nose", {10, 0, 0.2F}, true, false, &m.cow->transform()); },
			{{Nothing, {}},
				{CowIntoZone, {"Zone enter Cow", "Cow enter Zone", "Zone enter Nose", "Nose enter Zone"}}}},
		{"colliders without a body on one object never pair",
			[](Meadow& m) { m.zone->AddComponent<engine::SphereCollider>().SetIsTrigger(true); },
			// Pairs come in registration order: (zone box, cow), then (cow, zone sphere).
			{{Nothing, {}}, {CowIntoZone, {"Zone enter Cow", "Cow enter Zone", "Cow enter Zone", "Zone enter Cow"}}}},
		{"two solids never report", [](Meadow& m) { m.collider(m.zone).SetIsTrigger(false); },
			{{CowIntoZone, {}}}},
		{"two triggers report", [](Meadow& m) { m.collider(m.cow).SetIsTrigger(true); }, {{CowIntoZone, Enters}}},
		{"layers that do not contact never report",
			[](Meadow& m) {
				const int animals = m.Layer("AnimalInZone");
				m.cow->SetLayer(animals);
				// The zone was left on layer 0, so this switches off contact between it and the
				// cow before they first meet.
				m.runtime.physics().SetLayerCollision(0, animals, false);
			},
			{{CowIntoZone, {}}}},
		{"a layer change keeps a lasting overlap quiet until the layers stop contacting",
			[](Meadow& m) {
				m.cow->SetLayer(m.Layer("AnimalInZone"));
				// Of the three layers this case uses for the cow, this one alone loses contact
				// with the zone's layer 0. Going from AnimalInZone to AnimalOutZone is therefore
				// silent, while Clickable ends the overlap with an exit, unlike disabling, which
				// reports none.
				m.runtime.physics().SetLayerCollision(0, m.Layer("Clickable"), false);
			},
			{{CowIntoZone, Enters}, {[](Meadow& m) { m.cow->SetLayer(m.Layer("AnimalOutZone")); }, {}},
				{[](Meadow& m) { m.cow->SetLayer(m.Layer("Clickable")); }, Exits},
				{[](Meadow& m) { m.cow->SetLayer(m.Layer("AnimalOutZone")); }, Enters}}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		Meadow meadow;
		c.setup(meadow);
		for (std::size_t s = 0; s < c.steps.size(); ++s) {
			SCOPED_TRACE("step " + std::to_string(s + 1));
			// Cleared before the action rather than before the frame, so a callback raised
			// directly by the action would also show up in the comparison.
			meadow.journal.clear();
			c.steps[s].action(meadow);
			meadow.runtime.Frame(0.02F);
			EXPECT_EQ(meadow.journal, c.steps[s].expected);
		}
	}
}

// Reads where the mover stands while its enter arrives.
class PositionWitness final : public engine::Component {
public:
	// A place where the cow does not stand in this test, so an enter that was not delivered fails
	// the position check.
	Vector3 seen{-1, -1, -1};
	bool sawFixedStep = false;

protected:
	void OnTriggerEnter(engine::Collider& other) override
	{
		seen = other.transform().position();
		sawFixedStep = runtime().time().inFixedStep();
	}
};

// The cow starts at x = 10 and its move targets x = 0.5. Seeing 0.5 inside the callback proves the
// move was written to the transform before delivery began.
TEST(PhysicsTriggers, CallbacksRunAfterTheStepHasLandedTheMoves)
{
	Meadow meadow;
	auto& witness = meadow.zone->AddComponent<PositionWitness>();
	CowIntoZone(meadow);
	meadow.runtime.Frame(0.02F);
	EXPECT_EQ(witness.seen, Vector3(0.5F, 0, 0));
	EXPECT_TRUE(witness.sawFixedStep);
}

// Tears the whole scene down from inside a callback, so that the partner dies mid-delivery.
class SceneWrecker final : public engine::Component {
protected:
	void OnTriggerEnter(engine::Collider& other) override
	{
		(void)other;
		// The scene includes the object this component sits on, so nothing of it is used after
		// this call.
		runtime().DestroySceneObjectsNow(gameObject().sceneId());
	}
};

TEST(PhysicsTriggers, NoCallbackReachesAnObjectDestroyedDuringDelivery)
{
	Meadow meadow;
	meadow.zone->AddComponent<SceneWrecker>();
	CowIntoZone(meadow);
	meadow.runtime.Frame(0.02F);
	// The zone's own recorder ran before the wrecker; nothing after it, and the cow heard nothing.
	EXPECT_EQ(meadow.journal, Journal({"Zone enter Cow"}));
	// The zone, the pen and the cow must all have left physics, not just gone quiet.
	EXPECT_EQ(meadow.runtime.physics().colliderCount(), 0);
	// A second step shows that the undelivered half of the pair is not kept for later and that no
	// exit follows.
	meadow.runtime.Frame(0.02F);
	EXPECT_EQ(meadow.journal, Journal({"Zone enter Cow"}));
}

}
