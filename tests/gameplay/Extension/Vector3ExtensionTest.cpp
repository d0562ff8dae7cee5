/*
 * Checks squared distance and the closeness test against one table of point pairs, so both answers
 * are pinned for the same input. Each pair is also tried with its points swapped, since neither
 * result may depend on their order.
 */
#include "gameplay/Extension/Vector3Extension.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Kestrane::GameLogic::Vector3Extension;
using engine::Vector3;

TEST(Vector3Extension, SquaredDistanceAndTheCloseTestAgree)
{
	struct Case {
		std::string name;
		Vector3 a;
		Vector3 b;
		float squaredDistance;
		bool close;
	};
	const Case cases[] = {
		{"the same point", {1, 2, 3}, {1, 2, 3}, 0.0F, true},
		{"0.05 apart on one axis", {0, 0, 0}, {0, 0, 0.05F}, 0.0025F, true},
		{"just under 0.1 apart", {0, 0, 0}, {0.099F, 0, 0}, 0.009801F, true},
		{"0.1 apart is not close", {0, 0, 0}, {0, 0.1F, 0}, 0.01F, false},
		{"0.06 on two axes (0.0072)", {2, 0, 2}, {2.06F, 0, 2.06F}, 0.0072F, true},
		{"0.08 on two axes (0.0128)", {0, 0, 0}, {0.08F, -0.08F, 0}, 0.0128F, false},
		{"3-4-0 far apart", {1, 1, 1}, {4, 5, 1}, 25.0F, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		// The tolerance is far below the 0.000199 that separates the 0.099 row from the limit of
		// 0.01.
		EXPECT_NEAR(Vector3Extension::DistanceSQRTo(c.a, c.b), c.squaredDistance, 1e-6F);
		EXPECT_NEAR(Vector3Extension::DistanceSQRTo(c.b, c.a), c.squaredDistance, 1e-6F);
		EXPECT_EQ(Vector3Extension::IsCloseTo(c.a, c.b), c.close);
		EXPECT_EQ(Vector3Extension::IsCloseTo(c.b, c.a), c.close);
	}
}

}
