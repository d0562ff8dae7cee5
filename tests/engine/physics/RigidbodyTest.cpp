/*
 * Checks how moves requested on a body turn into positions, velocity and contacts at the physics
 * step. Most cases start from a cow at rest under a turned parent, apply one action, run a frame
 * and compare world pose and velocity. A requested move stays pending until the step, while direct
 * writes apply at once and leave velocity at zero. The last test moves a parent body and its child
 * body in the same step, where the order of enabling decides the landing place.
 */
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>
#include <functional>
#include <set>
#include <string>

namespace {

using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;

// The herd is shifted and turned by 30 degrees, so local and world values of the cow differ, and
// code that mixed them up would miss the expected positions.
struct Pasture {
	engine::Runtime runtime;
	GameObject* herd = nullptr;
	GameObject* cow = nullptr;
	Rigidbody* body = nullptr;

	Pasture()
	{
		// With one step of 0.02 per frame, velocity is the displacement times 50.
		runtime.time().SetOneStepPerFrame(true);
		herd = &runtime.CreateGameObject("Herd");
		herd->transform().SetPosition({0, 0, 5});
		herd->transform().SetEulerAngles({0, 30, 0});
		cow = &runtime.CreateGameObject("Cow", &herd->transform());
		// A world position, set after parenting; the cases count their displacement from here.
		cow->transform().SetPosition({1, 0, 1});
		body = &cow->AddComponent<Rigidbody>();
		// One step without a move so that every case starts from rest.
		runtime.Frame(0.02F);
	}
};

// Velocity is the step's displacement divided by its length: from z = 1 to z = 2 in 0.02 gives 50,
// and to z = 3 gives 100. Displacement from direct writes or from the parent does not count.
TEST(Rigidbody, VelocityIsAboveZeroOnlyForAStepThatAMoveDisplaced)
{
	struct Case {
		std::string name;
		std::function<void(Pasture&)> action;
		Vector3 landsAt;
		Vector3 velocity;
	};
	const Vector3 start{1, 0, 1};
	const Case cases[] = {
		{"a move", [](Pasture& p) { p.body->MovePosition({1, 0, 2}); }, {1, 0, 2}, {0, 0, 50}},
		{"the last move before the step wins",
			[](Pasture& p) {
				p.body->MovePosition({3, 0, 1});
				// Replaces the first target instead of adding to it: the velocity of 100 along z
				// has no trace of x = 3.
				p.body->MovePosition({1, 0, 3});
			},
			{1, 0, 3}, {0, 0, 100}},
		{"a zero-length move", [&](Pasture& p) { p.body->MovePosition(p.body->position()); }, start, {0, 0, 0}},
		{"no move", [](Pasture&) {}, start, {0, 0, 0}},
		{"a transform write", [](Pasture& p) { p.cow->transform().SetPosition({1, 0, 4}); }, {1, 0, 4}, {0, 0, 0}},
		{"a body position write", [](Pasture& p) { p.body->SetPosition({1, 0, 4}); }, {1, 0, 4}, {0, 0, 0}},
		{"a write after a move cancels the move",
			[](Pasture& p) {
				p.body->MovePosition({5, 0, 5});
				// Drops the pending target as well as placing the body; otherwise the step would
				// still carry the cow to (5, 0, 5).
				p.body->SetPosition({1, 0, 4});
			},
			{1, 0, 4}, {0, 0, 0}},
		{"the parent moving", [](Pasture& p) { p.herd->transform().Translate({0, 0, 3}); }, {1, 0, 4}, {0, 0, 0}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		Pasture pasture;
		c.action(pasture);
		pasture.runtime.Frame(0.02F);
		const Vector3 landed = pasture.cow->transform().position();
		// The world position passes through the turned parent, so a little rounding is allowed.
		EXPECT_NEAR(glm::length(landed - c.landsAt), 0.0F, 1e-4F);
		const Vector3 velocity = pasture.body->velocity();
		EXPECT_NEAR(glm::length(velocity - c.velocity), 0.0F, 1e-2F);
		// The tolerance above would let a tiny leftover pass as rest, so cases that expect zero
		// are compared again exactly.
		if (c.velocity == engine::math::Zero) {
			EXPECT_EQ(velocity, engine::math::Zero) << "standing bodies must read exactly zero";
		}
		// A second frame without a new move must clear the velocity, also after the cases that
		// just read 50 or 100.
		pasture.runtime.Frame(0.02F);
		EXPECT_EQ(pasture.body->velocity(), engine::math::Zero) << "a step without a move stands still";
	}
}

// Between the request and the step the two views differ on purpose: the body reads back its
// pending target, while the transform still shows the old pose.
TEST(Rigidbody, PendingMovesReadBackAndLandAtTheStep)
{
	Pasture pasture;
	// A world rotation: under the herd's 30 degrees the cow needs a local turn of 60 to end at 90.
	const engine::Quaternion turn = engine::math::Euler(0, 90, 0);
	pasture.body->MovePosition({2, 0, 2});
	pasture.body->MoveRotation(turn);
	EXPECT_EQ(pasture.body->position(), Vector3(2, 0, 2));
	EXPECT_NEAR(engine::math::Angle(pasture.body->rotation(), turn), 0.0F, 1e-3F);
	EXPECT_NEAR(glm::length(pasture.cow->transform().position() - Vector3(1, 0, 1)), 0.0F, 1e-4F)
		<< "a move waits for the physics step";
	pasture.runtime.Frame(0.02F);
	EXPECT_NEAR(glm::length(pasture.cow->transform().position() - Vector3(2, 0, 2)), 0.0F, 1e-4F);
	EXPECT_NEAR(engine::math::Angle(pasture.cow->transform().rotation(), turn), 0.0F, 1e-2F);
	// No frame runs between this write and the check, unlike the move above.
	pasture.body->SetRotation(engine::math::Identity);
	EXPECT_NEAR(engine::math::Angle(pasture.cow->transform().rotation(), engine::math::Identity), 0.0F, 1e-2F)
		<< "rotation writes apply at once";
}

// Walks on every physics step, as the game's movement strategies do.
class Walker final : public engine::Component {
public:
	float speed = 2.0F;

protected:
	void FixedUpdate() override
	{
		auto& body = gameObject().GetComponent<Rigidbody>();
		// Each step asks for speed times the step's time, and velocity divides by that time again,
		// so the body reads 2 whatever the step length is.
		body.MovePosition(body.position() + Vector3(0, 0, speed * runtime().time().deltaTime()));
	}
};

TEST(Rigidbody, AWalkerTickedOnPhysicsStepsReadsItsSpeed)
{
	Pasture pasture;
	auto& walker = pasture.cow->AddComponent<Walker>();
	// Back to steps that need not match frames one to one, which the walker has to cope with
	// because it moves in FixedUpdate.
	pasture.runtime.time().SetOneStepPerFrame(false);
	pasture.runtime.RunFor(1.0F);
	EXPECT_NEAR(glm::length(pasture.body->velocity()), 2.0F, 1e-3F);
	// The walker keeps asking for moves, now of zero length, and these must read as exactly zero.
	walker.speed = 0.0F;
	pasture.runtime.RunFrames(2);
	EXPECT_EQ(pasture.body->velocity(), engine::math::Zero);
}

// Notes the names of the objects whose colliders it touched.
class Touches final : public engine::Component {
public:
	// Gathers names over the whole run and is not cleared, so it must still be empty before the
	// tested step.
	std::set<std::string> entered;

protected:
	void OnTriggerEnter(engine::Collider& other) override { entered.insert(other.gameObject().name()); }
};

// A body that rides on another body, both moved in one step: the rider lands by its own target read under
// the cart's pose of that moment (the bodies move in the order they were enabled), and the step's contacts
// come from where both moves put it, whatever the number of bodies before them.
TEST(Rigidbody, ARiderMovedWithItsCartMeetsWhatIsWhereItLands)
{
	struct Case {
		std::string name;
		// Decides which body is added, and so enabled, first; the step applies the moves in that
		// order.
		bool cartFirst;
		int bodiesBefore;
		Vector3 landsAt;
	};
	const Case cases[] = {
		{"the cart moves first", true, 0, {10, 0, 3}},
		{"the rider moves first", false, 0, {20, 0, 3}},
		{"the cart moves first, after many bodies", true, 15, {10, 0, 3}},
		{"the rider moves first, after many bodies", false, 15, {20, 0, 3}},
		{"the cart moves first, after more bodies", true, 16, {10, 0, 3}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		engine::Runtime runtime;
		runtime.time().SetOneStepPerFrame(true);
		std::vector<Rigidbody*> others;
		for (int i = 0; i < c.bodiesBefore; ++i) {
			auto& other = runtime.CreateGameObject("Sheep" + std::to_string(i));
			// Far from the posts and 3 apart with unit boxes, so the sheep touch neither the rider
			// nor each other.
			other.transform().SetPosition({-50.0F - 3.0F * static_cast<float>(i), 0, -50});
			other.AddComponent<engine::BoxCollider>();
			others.push_back(&other.AddComponent<Rigidbody>());
		}
		auto& cart = runtime.CreateGameObject("Cart");
		auto& rider = runtime.CreateGameObject("Rider", &cart.transform());
		// A trigger, because the posts are solid and two solids report nothing.
		rider.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
		auto& touches = rider.AddComponent<Touches>();
		Rigidbody* cartBody = nullptr;
		Rigidbody* riderBody = nullptr;
		if (c.cartFirst) {
			cartBody = &cart.AddComponent<Rigidbody>();
			riderBody = &rider.AddComponent<Rigidbody>();
		} else {
			riderBody = &rider.AddComponent<Rigidbody>();
			cartBody = &cart.AddComponent<Rigidbody>();
		}
		for (const Vector3 spot : {Vector3(10, 0, 0), Vector3(10, 0, 3), Vector3(20, 0, 3)}) {
			// The names come from x + z: Post10, Post13 and Post23. Post10 stands where the cart
			// alone would carry the rider, the other two where the rider lands in either order.
			auto& post = runtime.CreateGameObject("Post" + std::to_string(static_cast<int>(spot.x + spot.z)));
			post.transform().SetPosition(spot);
			post.AddComponent<engine::BoxCollider>();
		}
		runtime.Frame(0.02F);
		// Any contact found before the moves would blur the check at the end, so the test stops
		// here.
		ASSERT_TRUE(touches.entered.empty());
		// The sheep were enabled earlier, so their moves come ahead of the cart's and the rider's
		// in the same step.
		for (Rigidbody* other : others)
			other->MovePosition(other->position() + Vector3(0, 0, -1));
		cartBody->MovePosition({10, 0, 0});
		// If the cart has moved already, the rider is placed at (10, 0, 3) and stays. If the rider
		// goes first, it stands at (10, 0, 3) under a cart still at the origin, and the cart's
		// move then carries it on by 10 to (20, 0, 3).
		riderBody->MovePosition({10, 0, 3});
		runtime.Frame(0.02F);
		EXPECT_NEAR(glm::length(rider.transform().position() - c.landsAt), 0.0F, 1e-4F);
		// Exactly one post may be touched. With the rider first, Post13 here would mean contacts
		// were taken before the cart's move carried it on.
		EXPECT_EQ(touches.entered, std::set<std::string>{"Post" + std::to_string(static_cast<int>(c.landsAt.x + c.landsAt.z))});
	}
}

}
