/*
 * Checks that the engine's random generator is repeatable and keeps its output inside the expected
 * ranges. Each test builds its generators from fixed seeds, so a failure repeats on the next run.
 * The sequence tests compare raw 64-bit draws, while the range tests take many samples and check
 * bounds, coverage or spread. Float ranges may return either bound and take them in either order,
 * whereas integer ranges exclude the maximum and fall back to the minimum when there is no room.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <vector>

namespace {

// With 100 possible integers, each is expected about 200 times, so a value that is never drawn
// points to the range code and not to chance.
constexpr int Draws = 20000;

TEST(Random, SameSeedGivesSameSequenceAndReseedingRestartsIt)
{
	engine::Random first(1234);
	engine::Random second(1234);
	std::vector<std::uint64_t> drawn;
	for (int i = 0; i < 100; ++i) {
		drawn.push_back(first.NextUInt64());
		ASSERT_EQ(drawn.back(), second.NextUInt64()) << "draw " << i;
	}
	first.Seed(1234);
	for (int i = 0; i < 100; ++i)
		ASSERT_EQ(drawn[static_cast<std::size_t>(i)], first.NextUInt64()) << "draw " << i;
	engine::Random other(1235);
	EXPECT_NE(drawn.front(), other.NextUInt64());
}

// Fixed outputs pin the algorithm, so a change of generator or of the seeding shows up on every platform.
TEST(Random, SequenceIsPinnedForKnownSeeds)
{
	struct Case {
		std::uint64_t seed;
		std::vector<std::uint64_t> expected;
	};
	const Case cases[] = {
		{0, {0x99EC5F36CB75F2B4ULL, 0xBF6E1F784956452AULL, 0x1A5F849D4933E6E0ULL}},
		{42, {0x15780B2E0C2EC716ULL, 0x6104D9866D113A7EULL, 0xAE17533239E499A1ULL}},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.seed);
		engine::Random random(c.seed);
		for (const std::uint64_t expected : c.expected)
			EXPECT_EQ(expected, random.NextUInt64());
	}
}

TEST(Random, FloatRangeStaysWithinItsBoundsEitherWayRound)
{
	struct Case {
		float min, max;
		// The sorted bounds to check against, since min and max may be given in reverse, as in 3
		// to -1.
		float low, high;
	};
	const Case cases[] = {
		{0.0F, 1.0F, 0.0F, 1.0F},
		{-2.5F, 2.5F, -2.5F, 2.5F},
		{3.0F, -1.0F, -1.0F, 3.0F},
		{100.0F, 100.5F, 100.0F, 100.5F},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
		engine::Random random(7);
		for (int i = 0; i < Draws; ++i) {
			const float value = random.Range(c.min, c.max);
			ASSERT_GE(value, c.low);
			ASSERT_LE(value, c.high);
		}
	}
}

TEST(Random, FloatRangeEdgeCases)
{
	engine::Random random(3);
	EXPECT_EQ(4.25F, random.Range(4.25F, 4.25F));
	const float widest = std::numeric_limits<float>::max();
	for (int i = 0; i < 1000; ++i) {
		// The width of this range is twice the largest float, so computing max - min in float
		// would overflow to infinity.
		const float value = random.Range(-widest, widest);
		ASSERT_TRUE(value >= -widest && value <= widest) << value;
	}
}

TEST(Random, ValueCoversTheClosedUnitRangeEvenly)
{
	engine::Random random(99);
	int buckets[10] = {};
	for (int i = 0; i < Draws * 5; ++i) {
		const float value = random.Value();
		ASSERT_GE(value, 0.0F);
		ASSERT_LE(value, 1.0F);
		// A value of exactly 1 would index bucket 10, one past the end, so it is counted in the
		// last bucket.
		++buckets[value >= 1.0F ? 9 : static_cast<int>(value * 10.0F)];
	}
	// 100000 draws over ten buckets give 10000 each, and a deviation of up to 1000 is accepted.
	for (const int count : buckets)
		EXPECT_NEAR(count, Draws / 2, Draws / 20);
}

TEST(Random, IntRangeIsHalfOpenAndHitsEveryValue)
{
	struct Case {
		int min, max;
	};
	const Case cases[] = {{0, 2}, {-3, 4}, {10, 11}, {0, 100}};
	for (const auto& c : cases) {
		SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
		engine::Random random(5);
		std::set<int> seen;
		for (int i = 0; i < Draws; ++i) {
			const int value = random.Range(c.min, c.max);
			ASSERT_GE(value, c.min);
			ASSERT_LT(value, c.max);
			seen.insert(value);
		}
		EXPECT_EQ(static_cast<std::size_t>(c.max - c.min), seen.size());
	}
}

TEST(Random, IntRangeWithoutRoomReturnsMin)
{
	struct Case {
		int min, max;
	};
	const Case cases[] = {{5, 5}, {5, 4}, {0, -100}, {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}};
	engine::Random random(11);
	for (const auto& c : cases) {
		SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
		EXPECT_EQ(c.min, random.Range(c.min, c.max));
	}
}

TEST(Random, IntRangeSpanningAllIntsStaysInside)
{
	engine::Random random(13);
	const int low = std::numeric_limits<int>::min();
	const int high = std::numeric_limits<int>::max();
	bool sawNegative = false;
	bool sawPositive = false;
	for (int i = 0; i < 1000; ++i) {
		// The width is 2^32 - 1, which does not fit in an int.
		const int value = random.Range(low, high);
		ASSERT_LT(value, high);
		sawNegative |= value < 0;
		sawPositive |= value > 0;
	}
	EXPECT_TRUE(sawNegative && sawPositive);
}

}
