// A crowded yard whose every step makes thousands of contacts, most of them with a walking animal: they come
// out of the pair search in cell order and must reach the trigger callbacks in registration order, each enter
// and exit exactly once. Registration numbers run high (a gate switched off and on many times first) and out
// of step with the tables (animals leave and come back, taking new numbers and perhaps other slots).
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include "PairBook.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

using engine::Collider;
using engine::Vector3;
using PhysicsTest::PairSet;

// Every enter and exit of the step, each pair once (lower address first), and how many came.
struct StepEvents {
	PairSet entered;
	PairSet exited;
	std::size_t count = 0;
};

class Tally final : public engine::Component {
public:
	explicit Tally(StepEvents& events) : _events(events) {}

protected:
	void OnTriggerEnter(Collider& other) override { Note(other, _events.entered); }
	void OnTriggerExit(Collider& other) override { Note(other, _events.exited); }

private:
	void Note(Collider& other, PairSet& into)
	{
		const Collider* self = &gameObject().GetComponent<Collider>();
		if (self < &other) {
			into.insert({self, &other});
			++_events.count;
		}
	}
	StepEvents& _events;
};

class CrowdedYard : public ::testing::Test {
protected:
	CrowdedYard()
	{
		runtime.time().SetOneStepPerFrame(true);
		auto& gate = runtime.CreateGameObject("Gate").AddComponent<engine::BoxCollider>();
		for (int i = 0; i < 70000; ++i)
			gate.SetEnabled(i % 2 == 1);
		// Out of the yard for good: the loop over every pair below knows only the sheep.
		gate.SetEnabled(false);
		for (int i = 0; i < 1200; ++i) {
			auto& object = runtime.CreateGameObject("Sheep" + std::to_string(i));
			object.transform().SetPosition(Place());
			object.transform().SetEulerAngles({0, random.Range(0.0F, 360.0F), 0});
			Collider* collider = nullptr;
			if (i % 3 == 0) {
				auto& ball = object.AddComponent<engine::SphereCollider>();
				ball.SetRadius(random.Range(0.3F, 0.9F));
				collider = &ball;
			} else {
				auto& box = object.AddComponent<engine::BoxCollider>();
				box.SetSize({random.Range(0.4F, 1.6F), 1.0F, random.Range(0.4F, 1.6F)});
				collider = &box;
			}
			collider->SetIsTrigger(i % 2 == 0);
			object.AddComponent<Tally>(events);
			if (i % 2 == 1)
				walkers.push_back(&object.AddComponent<engine::Rigidbody>());
			colliders.push_back(collider);
		}
	}

	Vector3 Place() { return {random.Range(0.0F, 24.0F), random.Range(-0.5F, 0.5F), random.Range(0.0F, 24.0F)}; }

	[[nodiscard]] PairSet BruteForcePairs() const
	{
		struct Seen {
			const Collider* collider;
			engine::WorldShape shape;
			engine::Bounds bounds;
			bool trigger;
		};
		std::vector<Seen> live;
		for (const Collider* c : colliders)
			if (c->enabled()) {
				const engine::WorldShape shape = c->ComputeWorldShape();
				live.push_back({c, shape, shape.WorldBounds(), c->isTrigger()});
			}
		PairSet pairs;
		for (std::size_t a = 0; a < live.size(); ++a)
			for (std::size_t b = a + 1; b < live.size(); ++b) {
				const Seen& first = live[a];
				const Seen& second = live[b];
				if ((first.trigger || second.trigger) && first.bounds.Intersects(second.bounds) &&
					engine::geometry::Overlaps(first.shape, second.shape))
					pairs.insert({std::min(first.collider, second.collider), std::max(first.collider, second.collider)});
			}
		return pairs;
	}

	engine::Runtime runtime;
	engine::Random random{17};
	std::vector<Collider*> colliders;
	std::vector<engine::Rigidbody*> walkers;
	StepEvents events;
	// The pairs touching after the last step.
	PairSet touching;
};

TEST_F(CrowdedYard, ThousandsOfFreshPairsReachTheCallbacksExactlyOnceEach)
{
	for (int frame = 0; frame < 12; ++frame) {
		SCOPED_TRACE("frame " + std::to_string(frame));
		for (engine::Rigidbody* walker : walkers)
			walker->MovePosition(walker->position() + Vector3(random.Range(-0.4F, 0.4F), 0, random.Range(-0.4F, 0.4F)));
		// A few animals leave and come back: they are registered again under new numbers.
		for (int i = 0; i < 20; ++i) {
			Collider& collider = *colliders[static_cast<std::size_t>(random.Range(0, static_cast<int>(colliders.size())))];
			// One that leaves ends its contacts without a callback.
			if (collider.enabled())
				std::erase_if(touching, [&](const auto& pair) { return pair.first == &collider || pair.second == &collider; });
			collider.SetEnabled(!collider.enabled());
		}
		events = {};
		runtime.Frame(0.02F);
		const PairSet expected = BruteForcePairs();
		EXPECT_GT(expected.size(), 2000U);
		// Exactly what began and what ended: a pair that went on touching reports nothing, not an exit
		// and an enter in the same step.
		PairSet began;
		PairSet ended;
		std::ranges::set_difference(expected, touching, std::inserter(began, began.end()));
		std::ranges::set_difference(touching, expected, std::inserter(ended, ended.end()));
		ASSERT_EQ(events.entered, began);
		ASSERT_EQ(events.exited, ended);
		ASSERT_EQ(events.count, began.size() + ended.size());
		touching = expected;
	}
}

}
