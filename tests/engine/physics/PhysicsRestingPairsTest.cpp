// Colliders that stand still for a while stay filed between steps, with the contacts among them kept. Every
// way a still collider can change (a parent moving it, switched off and on, a new layer or trigger flag, a
// body above it, destroyed and its place taken) must reach the next step's contacts.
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
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Enough frames for still colliders to have been filed as resting more than once.
constexpr int SettleFrames = 60;

// A fence post under a pen and a feed zone (a trigger) beside the pen, both still; a bucket that sits
// inside the zone from the start.
struct Yard {
	engine::Runtime runtime;
	GameObject& pen = runtime.CreateGameObject("Pen");
	GameObject& post = runtime.CreateGameObject("Post", &pen.transform());
	GameObject& zone = runtime.CreateGameObject("Zone");
	GameObject* bucket = &runtime.CreateGameObject("Bucket");
	int enters = 0;
	int exits = 0;

	Yard()
	{
		runtime.time().SetOneStepPerFrame(true);
		post.AddComponent<BoxCollider>();
		zone.transform().SetPosition({5, 0, 0});
		zone.AddComponent<BoxCollider>().SetSize({2, 2, 2});
		zone.GetComponent<BoxCollider>().SetIsTrigger(true);
		zone.AddComponent<Counter>(*this);
		bucket->transform().SetPosition({5.5F, 0, 0});
		bucket->AddComponent<BoxCollider>().SetSize({0.5F, 0.5F, 0.5F});
		Settle();
		enters = 0;
	}

	void Settle()
	{
		for (int frame = 0; frame < SettleFrames; ++frame)
			runtime.Frame(0.02F);
	}

	class Counter final : public engine::Component {
	public:
		explicit Counter(Yard& yard) : _yard(yard) {}

	protected:
		void OnTriggerEnter(Collider& other) override
		{
			EXPECT_NE(&other.gameObject(), &gameObject()) << "a collider touched itself";
			++_yard.enters;
		}
		void OnTriggerExit(Collider&) override { ++_yard.exits; }

	private:
		Yard& _yard;
	};
};

TEST(PhysicsRestingPairs, ChangesToStillCollidersReachTheNextStep)
{
	struct Case {
		std::string name;
		std::function<void(Yard&)> change;
		int enters;
		int exits;
	};
	const Case cases[] = {
		{"nothing changed", [](Yard&) {}, 0, 0},
		{"the pen carried the post into the zone",
			[](Yard& y) {
				y.pen.transform().SetPosition({5, 0, 0.5F});
			},
			1, 0},
		{"the pen carried the post in and out again",
			[](Yard& y) {
				y.pen.transform().SetPosition({5, 0, 0.5F});
				y.Settle();
				y.pen.transform().SetPosition({0, 0, 0});
			},
			1, 1},
		{"the bucket's collider switched off, then on",
			[](Yard& y) {
				y.bucket->GetComponent<BoxCollider>().SetEnabled(false);
				y.Settle();
				y.bucket->GetComponent<BoxCollider>().SetEnabled(true);
			},
			1, 0},
		{"the bucket put away, then brought back",
			[](Yard& y) {
				y.bucket->SetActive(false);
				y.Settle();
				y.bucket->SetActive(true);
			},
			1, 0},
		{"the bucket went onto a layer the zone ignores",
			[](Yard& y) {
				const int tools = y.runtime.physics().RegisterLayer("Tools");
				y.runtime.physics().SetLayerCollision(tools, 0, false);
				y.Settle();
				y.bucket->SetLayer(tools);
			},
			0, 1},
		{"the zone's layer stopped contacting the bucket's", [](Yard& y) { y.runtime.physics().SetLayerCollision(0, 0, false); },
			0, 1},
		{"the zone stopped being a trigger", [](Yard& y) { y.zone.GetComponent<BoxCollider>().SetIsTrigger(false); }, 0, 1},
		{"one body took both",
			[](Yard& y) {
				y.bucket->transform().SetParent(&y.zone.transform());
				y.Settle();
				y.zone.AddComponent<engine::Rigidbody>();
			},
			0, 1},
		{"the bucket destroyed and another put in its place",
			[](Yard& y) {
				// Made before the first goes, so that it is another object; its collider, made after, may
				// take the first one's place in the physics' tables. A trigger that counts too: it must
				// meet the zone, never itself.
				GameObject& second = y.runtime.CreateGameObject("Bucket 2");
				y.runtime.Destroy(*y.bucket);
				y.Settle();
				y.bucket = &second;
				y.bucket->transform().SetPosition({5.5F, 0, 0});
				y.bucket->AddComponent<BoxCollider>().SetSize({0.5F, 0.5F, 0.5F});
				y.bucket->GetComponent<BoxCollider>().SetIsTrigger(true);
				y.bucket->AddComponent<Yard::Counter>(y);
			},
			2, 0},
		{"finer cells, then the pen carried the post into the zone",
			[](Yard& y) {
				y.runtime.physics().SetBroadPhaseCellSize(0.5F);
				y.Settle();
				y.pen.transform().SetPosition({5, 0, 0.5F});
			},
			1, 0},
		{"the zone destroyed and a far one made",
			[](Yard& y) {
				y.runtime.Destroy(y.zone);
				y.Settle();
				auto& far = y.runtime.CreateGameObject("Far zone");
				far.transform().SetPosition({50, 0, 0});
				far.AddComponent<BoxCollider>().SetIsTrigger(true);
				far.AddComponent<Yard::Counter>(y);
			},
			0, 0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		Yard yard;
		c.change(yard);
		// Seen at the very next step, and nothing more once things stand still again.
		yard.runtime.Frame(0.02F);
		EXPECT_EQ(yard.enters, c.enters);
		EXPECT_EQ(yard.exits, c.exits);
		yard.Settle();
		EXPECT_EQ(yard.enters, c.enters);
		EXPECT_EQ(yard.exits, c.exits);
	}
}

using PhysicsTest::PairBook;
using PhysicsTest::PairSet;

// A crowded field of still things under a few pens, with animals walking through it; every few steps one
// still thing changes in one of the ways above, and the contacts are compared with a loop over every pair.
class RestingPairsContract : public ::testing::Test {
protected:
	RestingPairsContract()
	{
		runtime.time().SetOneStepPerFrame(true);
		runtime.physics().SetBroadPhaseCellSize(1.5F);
		layers[0] = 0;
		layers[1] = runtime.physics().RegisterLayer("Animals");
		layers[2] = runtime.physics().RegisterLayer("Props");
		runtime.physics().SetLayerCollision(layers[2], layers[2], false);
		for (int p = 0; p < 4; ++p) {
			GameObject& pen = runtime.CreateGameObject("Pen" + std::to_string(p));
			pen.transform().SetPosition({random.Range(-6.0F, 6.0F), 0, random.Range(-6.0F, 6.0F)});
			pens.push_back(&pen);
		}
		for (int i = 0; i < 240; ++i)
			AddThing(i);
	}

	void AddThing(int i)
	{
		const bool walker = i % 5 == 0;
		Transform* parent = !walker && i % 3 == 0 ? &pens[static_cast<std::size_t>(i) % pens.size()]->transform() : nullptr;
		GameObject& object = runtime.CreateGameObject("Thing" + std::to_string(i), parent);
		object.transform().SetPosition(RandomPosition());
		object.transform().SetEulerAngles({0, random.Range(0.0F, 360.0F), 0});
		object.SetLayer(layers[static_cast<std::size_t>(i) % layers.size()]);
		Collider* collider = nullptr;
		if (i % 4 == 0) {
			auto& ball = object.AddComponent<engine::SphereCollider>();
			ball.SetRadius(random.Range(0.2F, 1.0F));
			collider = &ball;
		} else {
			auto& box = object.AddComponent<BoxCollider>();
			// Now and then a long fence, wider than two cells.
			const float longest = i % 23 == 0 ? 9.0F : 2.0F;
			box.SetSize({random.Range(0.2F, longest), random.Range(0.2F, 2.0F), random.Range(0.2F, 2.0F)});
			collider = &box;
		}
		collider->SetIsTrigger(i % 2 == 0);
		object.AddComponent<PairBook>(book);
		if (walker)
			walkers.push_back(&object.AddComponent<engine::Rigidbody>());
		else
			still.push_back(collider);
		colliders.push_back(collider);
	}

	Vector3 RandomPosition() { return {random.Range(-12.0F, 12.0F), random.Range(-1.0F, 1.0F), random.Range(-12.0F, 12.0F)}; }

	static const void* BodyOf(const Collider& collider)
	{
		const engine::Rigidbody* body = collider.attachedRigidbody();
		return body != nullptr ? static_cast<const void*>(body) : static_cast<const void*>(&collider.gameObject());
	}

	[[nodiscard]] PairSet BruteForcePairs()
	{
		struct Seen {
			const Collider* collider;
			engine::WorldShape shape;
			const void* body;
			int layer;
			bool trigger;
		};
		std::vector<Seen> live;
		for (const Collider* c : colliders)
			if (c->enabled() && c->gameObject().activeInHierarchy())
				live.push_back({c, c->ComputeWorldShape(), BodyOf(*c), c->gameObject().layer(), c->isTrigger()});
		PairSet pairs;
		for (std::size_t a = 0; a < live.size(); ++a)
			for (std::size_t b = a + 1; b < live.size(); ++b) {
				const Seen& first = live[a];
				const Seen& second = live[b];
				if ((!first.trigger && !second.trigger) || first.body == second.body ||
					!runtime.physics().GetLayerCollision(first.layer, second.layer))
					continue;
				if (engine::geometry::Overlaps(first.shape, second.shape))
					pairs.insert({std::min(first.collider, second.collider), std::max(first.collider, second.collider)});
			}
		return pairs;
	}

	// A collider that leaves physics ends its contacts without a callback.
	void ForgetPairsOf(const Collider* collider)
	{
		std::erase_if(book, [&](const auto& pair) { return pair.first == collider || pair.second == collider; });
	}
	void ForgetPairsUnder(const Transform& root)
	{
		for (const Collider* collider : colliders)
			for (const Transform* node = &collider->transform(); node != nullptr; node = node->parent())
				if (node == &root) {
					ForgetPairsOf(collider);
					break;
				}
	}

	void ChangeOneStillThing(int round)
	{
		Collider& collider = *still[static_cast<std::size_t>(random.Range(0, static_cast<int>(still.size())))];
		GameObject& object = collider.gameObject();
		switch (round % 9) {
		case 0: {
			GameObject& pen = *pens[static_cast<std::size_t>(round / 8) % pens.size()];
			pen.transform().SetPosition(
				pen.transform().position() + Vector3(random.Range(-2.0F, 2.0F), 0, random.Range(-2.0F, 2.0F)));
			break;
		}
		case 1:
			if (collider.enabled())
				ForgetPairsOf(&collider);
			collider.SetEnabled(!collider.enabled());
			break;
		case 2:
			if (object.activeSelf())
				ForgetPairsUnder(object.transform());
			object.SetActive(!object.activeSelf());
			break;
		case 3: object.SetLayer(layers[static_cast<std::size_t>(round / 8) % layers.size()]); break;
		case 4: collider.SetIsTrigger(!collider.isTrigger()); break;
		case 5: object.transform().SetPosition(RandomPosition()); break;
		case 6: {
			// Destroyed, and another made at once, which may take its place in the physics' tables.
			ForgetPairsOf(&collider);
			std::erase(colliders, &collider);
			std::erase(still, &collider);
			runtime.Destroy(object);
			runtime.FlushDestroys();
			AddThing(1000 + round * 5 + 1);
			break;
		}
		case 7: runtime.physics().SetLayerCollision(layers[1], layers[2], round % 18 == 7); break;
		case 8: {
			// A body on a pen makes everything under it one body, which touches nothing of itself.
			GameObject& pen = *pens[static_cast<std::size_t>(round / 9) % pens.size()];
			if (engine::Rigidbody* body = pen.TryGetComponent<engine::Rigidbody>()) {
				runtime.Destroy(*body);
				runtime.FlushDestroys();
			} else {
				pen.AddComponent<engine::Rigidbody>();
			}
			break;
		}
		}
	}

	engine::Runtime runtime;
	engine::Random random{41};
	std::array<int, 3> layers{};
	std::vector<GameObject*> pens;
	std::vector<Collider*> colliders;
	std::vector<Collider*> still;
	std::vector<engine::Rigidbody*> walkers;
	PairSet book;
};

TEST_F(RestingPairsContract, StepsReportExactlyTheOverlappingPairsAsStillThingsChange)
{
	std::size_t most = 0;
	for (int frame = 0; frame < 37 * 27; ++frame) {
		for (engine::Rigidbody* walker : walkers)
			walker->MovePosition(walker->position() + Vector3(random.Range(-0.3F, 0.3F), 0, random.Range(-0.3F, 0.3F)));
		// Long quiet spells let the still things be filed as resting before the next change.
		if (frame % 37 == 36)
			ChangeOneStillThing(frame / 37);
		runtime.Frame(0.02F);
		// Right after each change, and every fourth frame between (a pair missed stays missed).
		if (frame % 37 > 1 && frame % 37 < 36 && frame % 4 != 0)
			continue;
		const PairSet expected = BruteForcePairs();
		most = std::max(most, expected.size());
		ASSERT_EQ(book, expected) << "frame " << frame;
	}
	EXPECT_GT(most, 30U);
}

}
