/*
 * Checks EvaluateEase from three sides: a table of known values, the end points with out-of-range
 * progress, and the symmetry that ties the In, Out and InOut variants together. The last two reach
 * the curves by enumerator number, so they depend on the order in which Ease declares them.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Ease;

struct EasePoint {
	Ease ease;
	float progress;
	float expected;
};

TEST(Ease, MatchesTheStandardCurvesAtKnownPoints)
{
	// Most InOut rows follow from the In rows: InOutQuad at 0.25 is half of InQuad at 0.5, 0.25 /
	// 2 = 0.125. InOutBack does not, as half of -0.08770 would be -0.04385.
	const std::vector<EasePoint> cases = {
		{Ease::Linear, 0.3F, 0.3F},
		{Ease::InSine, 0.5F, 0.29289F}, {Ease::OutSine, 0.5F, 0.70711F}, {Ease::InOutSine, 0.25F, 0.14645F},
		{Ease::InQuad, 0.5F, 0.25F}, {Ease::OutQuad, 0.5F, 0.75F}, {Ease::InOutQuad, 0.25F, 0.125F},
		{Ease::InCubic, 0.5F, 0.125F}, {Ease::OutCubic, 0.5F, 0.875F}, {Ease::InOutCubic, 0.25F, 0.0625F},
		{Ease::InQuart, 0.5F, 0.0625F}, {Ease::OutQuart, 0.5F, 0.9375F}, {Ease::InOutQuart, 0.75F, 0.96875F},
		{Ease::InQuint, 0.5F, 0.03125F}, {Ease::OutQuint, 0.5F, 0.96875F}, {Ease::InOutQuint, 0.25F, 0.015625F},
		{Ease::InExpo, 0.5F, 0.03125F}, {Ease::OutExpo, 0.5F, 0.96875F}, {Ease::InOutExpo, 0.25F, 0.015625F},
		{Ease::InCirc, 0.5F, 0.13397F}, {Ease::OutCirc, 0.5F, 0.86603F}, {Ease::InOutCirc, 0.25F, 0.06699F},
		{Ease::InBack, 0.5F, -0.08770F}, {Ease::OutBack, 0.5F, 1.08770F}, {Ease::InOutBack, 0.25F, -0.09968F},
		{Ease::InElastic, 0.5F, -0.015625F}, {Ease::OutElastic, 0.5F, 1.015625F},
		{Ease::InBounce, 0.5F, 0.234375F}, {Ease::OutBounce, 0.5F, 0.765625F}, {Ease::InOutBounce, 0.25F, 0.117188F},
	};
	for (const EasePoint& c : cases) {
		SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " at " << c.progress);
		EXPECT_NEAR(c.expected, engine::EvaluateEase(c.ease, c.progress), 1e-4F);
	}
}

std::vector<Ease> AllEases()
{
	std::vector<Ease> all;
	// Needs consecutive enumerators from Linear to InOutBounce; a curve declared after InOutBounce
	// would be skipped.
	for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e)
		all.push_back(static_cast<Ease>(e));
	return all;
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsProgress)
{
	for (Ease ease : AllEases()) {
		SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(ease));
		EXPECT_NEAR(0.0F, engine::EvaluateEase(ease, 0.0F), 1e-5F);
		EXPECT_NEAR(1.0F, engine::EvaluateEase(ease, 1.0F), 1e-5F);
		EXPECT_NEAR(0.0F, engine::EvaluateEase(ease, -0.5F), 1e-5F);
		EXPECT_NEAR(1.0F, engine::EvaluateEase(ease, 1.5F), 1e-5F);
	}
}

TEST(Ease, OutCurvesMirrorInCurvesAndInOutCurvesPassTheMiddle)
{
	// Family 0 takes the values 1 to 3 and family 9 takes 28 to 30, so In, Out and InOut must
	// follow one another in the enum.
	for (int family = 0; family < 10; ++family) {
		const auto in = static_cast<Ease>(1 + family * 3);
		const auto out = static_cast<Ease>(2 + family * 3);
		const auto inOut = static_cast<Ease>(3 + family * 3);
		SCOPED_TRACE(testing::Message() << "family " << family);
		EXPECT_NEAR(0.5F, engine::EvaluateEase(inOut, 0.5F), 1e-4F);
		// Out is In rotated by half a turn: for quad at 0.1, 1 - 0.9 * 0.9 = 0.19.
		for (float t : {0.1F, 0.35F, 0.6F, 0.9F})
			EXPECT_NEAR(engine::EvaluateEase(out, t), 1.0F - engine::EvaluateEase(in, 1.0F - t), 1e-4F);
	}
}

}
