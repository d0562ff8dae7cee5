#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>
#include <functional>
#include <string>

namespace {

using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;

struct Pasture {
	engine::Runtime runtime;
	GameObject* herd = nullptr;
	GameObject* cow = nullptr;
	Rigidbody* body = nullptr;

	Pasture()
	{
		runtime.time().SetOneStepPerFrame(true);
		herd = &runtime.CreateGameObject("Herd");
		herd->transform().SetPosition({0, 0, 5});
		herd->transform().SetEulerAngles({0, 30, 0});
		cow = &runtime.CreateGameObject("Cow", &herd->transform());
		cow->transform().SetPosition({1, 0, 1});
		body = &cow->AddComponent<Rigidbody>();
		// One step without a move so that every case starts from rest.
		runtime.Frame(0.02F);
	}
};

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
		EXPECT_NEAR(glm::length(landed - c.landsAt), 0.0F, 1e-4F);
		const Vector3 velocity = pasture.body->velocity();
		EXPECT_NEAR(glm::length(velocity - c.velocity), 0.0F, 1e-2F);
		if (c.velocity == engine::math::Zero) {
			EXPECT_EQ(velocity, engine::math::Zero) << "standing bodies must read exactly zero";
		}
		pasture.runtime.Frame(0.02F);
		EXPECT_EQ(pasture.body->velocity(), engine::math::Zero) << "a step without a move stands still";
	}
}

TEST(Rigidbody, PendingMovesReadBackAndLandAtTheStep)
{
	Pasture pasture;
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
		body.MovePosition(body.position() + Vector3(0, 0, speed * runtime().time().deltaTime()));
	}
};

TEST(Rigidbody, AWalkerTickedOnPhysicsStepsReadsItsSpeed)
{
	Pasture pasture;
	auto& walker = pasture.cow->AddComponent<Walker>();
	pasture.runtime.time().SetOneStepPerFrame(false);
	pasture.runtime.RunFor(1.0F);
	EXPECT_NEAR(glm::length(pasture.body->velocity()), 2.0F, 1e-3F);
	walker.speed = 0.0F;
	pasture.runtime.RunFrames(2);
	EXPECT_EQ(pasture.body->velocity(), engine::math::Zero);
}

}
