#pragma once
// A component that keeps the set of touching collider pairs its trigger callbacks describe, for tests that
// compare the physics step's contacts with a loop over every pair.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace PhysicsTest {

using PairSet = std::set<std::pair<const engine::Collider*, const engine::Collider*>>;

// Each pair is kept once, lower address first; an enter for a pair already inside or an exit for one never
// entered fails the test.
class PairBook final : public engine::Component {
public:
	explicit PairBook(PairSet& pairs) : _pairs(pairs) {}

protected:
	void OnTriggerEnter(engine::Collider& other) override
	{
		const engine::Collider* self = &gameObject().GetComponent<engine::Collider>();
		EXPECT_NE(self, &other) << "a collider touched itself";
		if (self < &other) {
			EXPECT_TRUE(_pairs.insert({self, &other}).second) << "enter for a pair already inside";
		}
	}
	void OnTriggerExit(engine::Collider& other) override
	{
		const engine::Collider* self = &gameObject().GetComponent<engine::Collider>();
		if (self < &other) {
			EXPECT_EQ(_pairs.erase({self, &other}), 1U) << "exit for a pair never entered";
		}
	}

private:
	PairSet& _pairs;
};

}
