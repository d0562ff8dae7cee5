#include "engine/Input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Input, ChangesTakeEffectAtTheNextFrameAndPressesLastOneFrame)
{
	Input input;
	input.InjectPointerDown({10, 20});
	EXPECT_FALSE(input.pointerPressedThisFrame());
	EXPECT_FALSE(input.pointerHeld());

	input.BeginFrame();
	EXPECT_TRUE(input.pointerPressedThisFrame());
	EXPECT_TRUE(input.pointerHeld());
	EXPECT_EQ(input.pointerPosition(), Vector2(10, 20));

	input.InjectPointerMove({30, 40});
	input.BeginFrame();
	EXPECT_FALSE(input.pointerPressedThisFrame());
	EXPECT_TRUE(input.pointerHeld());
	EXPECT_EQ(input.pointerPosition(), Vector2(30, 40));
	EXPECT_EQ(input.frameEvents().size(), 1U);

	input.InjectPointerUp({35, 45});
	input.BeginFrame();
	EXPECT_TRUE(input.pointerReleasedThisFrame());
	EXPECT_FALSE(input.pointerHeld());
	input.BeginFrame();
	EXPECT_FALSE(input.pointerReleasedThisFrame());
	EXPECT_TRUE(input.frameEvents().empty());
}

TEST(Input, APressAndReleaseWithinOneFrameReportBoth)
{
	Input input;
	input.InjectPointerDown({1, 2});
	input.InjectPointerUp({3, 4});
	input.BeginFrame();
	EXPECT_TRUE(input.pointerPressedThisFrame());
	EXPECT_TRUE(input.pointerReleasedThisFrame());
	EXPECT_FALSE(input.pointerHeld());
	EXPECT_EQ(input.pressPosition(), Vector2(1, 2));
	EXPECT_EQ(input.pointerPosition(), Vector2(3, 4));
	EXPECT_EQ(input.frameEvents().size(), 2U);
}

TEST(Input, AReleaseWithoutAPressIsNotAReleaseFrame)
{
	Input input;
	input.InjectPointerUp({5, 5});
	input.BeginFrame();
	EXPECT_FALSE(input.pointerReleasedThisFrame());
	EXPECT_EQ(input.pointerPosition(), Vector2(5, 5));
}

}
}
