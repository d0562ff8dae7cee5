#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/Movement/Interfaces/IMovementLogic.h"

#include <gtest/gtest.h>

namespace MovementTestKit {

// Ticks a strategy as its owners do: every frame or every physics step.
class Ticker final : public engine::Component {
public:
	Kestrane::GameLogic::IMovementLogic* logic = nullptr;
	bool onPhysicsSteps = false;

protected:
	void Update() override
	{
		if (logic != nullptr && !onPhysicsSteps)
			logic->MoveTick();
	}
	void FixedUpdate() override
	{
		if (logic != nullptr && onPhysicsSteps)
			logic->MoveTick();
	}
};

// A runtime with exactly one physics step per frame, a walker's body and a separate ticker object (so the
// body can be destroyed while the ticking goes on).
struct Field {
	engine::Runtime runtime;
	engine::GameObject* walker = nullptr;
	engine::Rigidbody* body = nullptr;
	Ticker* ticker = nullptr;

	explicit Field(const engine::Vector3& start = {0, 0, 0})
	{
		runtime.time().SetOneStepPerFrame(true);
		walker = &runtime.CreateGameObject("Walker");
		walker->transform().SetPosition(start);
		body = &walker->AddComponent<engine::Rigidbody>();
		ticker = &runtime.CreateGameObject("Owner").AddComponent<Ticker>();
		// A component takes part in physics steps only from the frame after its Start, so every case
		// begins with the ticker started and nothing to tick.
		runtime.Frame(0.02F);
	}

	void Drive(Kestrane::GameLogic::IMovementLogic& logic, bool onPhysicsSteps)
	{
		ticker->logic = &logic;
		ticker->onPhysicsSteps = onPhysicsSteps;
	}
};

inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance = 1e-4F)
{
	EXPECT_NEAR(glm::length(actual - expected), 0.0F, tolerance)
		<< engine::math::ToString(actual) << " vs " << engine::math::ToString(expected);
}

}
