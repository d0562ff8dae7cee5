/*
 * Runs a ClipPlayer on one object and reads the result from the object's transform and from
 * BuildEvents, which counts the events it accepts. The fixture's clip grows the scale from 0 to 1
 * over one second, so the scale shows the clip time directly. Frames of 0.125 s add up exactly, so
 * an event at the clip's end is reached without rounding.
 */
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/animation/ClipPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::AnimationClip;
using engine::ClipPlayer;
using engine::CurveProperty;

class BuildEvents final : public engine::Component {
public:
	int built = 0;
	bool ReceiveAnimationEvent(std::string_view method) override
	{
		if (method != "OnBuilt")
			return false;
		++built;
		return true;
	}
};

class ClipPlayerFixture : public testing::Test {
protected:
	ClipPlayerFixture() : piece(runtime.CreateGameObject("Piece")), receiver(piece.AddComponent<BuildEvents>())
	{
		auto clip = std::make_shared<AnimationClip>("Build", 1.0F);
		clip->AddCurve("", CurveProperty::LocalScale, {{0.0F, {0, 0, 0}}, {1.0F, {1, 1, 1}}}).AddEvent(1.0F, "OnBuilt");
		build = clip;
	}

	engine::Runtime runtime;
	engine::GameObject& piece;
	BuildEvents& receiver;
	std::shared_ptr<const AnimationClip> build;
};

TEST_F(ClipPlayerFixture, EnablingPlaysFromTheFirstFrameAndAOneShotHoldsItsEnd)
{
	ClipPlayer& player = piece.AddComponent<ClipPlayer>(build);
	int finished = 0;
	auto connection = player.OnFinished.Connect([&] { ++finished; });
	// No frame has run yet: adding the component already shows the first frame.
	EXPECT_FLOAT_EQ(0.0F, piece.transform().localScale().x);
	runtime.RunFor(0.5F, 0.125F);
	EXPECT_NEAR(0.5F, piece.transform().localScale().x, 1e-4F);
	runtime.RunFor(2.0F, 0.125F);
	EXPECT_FLOAT_EQ(1.0F, piece.transform().localScale().x);
	EXPECT_FALSE(player.isPlaying());
	EXPECT_EQ(1, receiver.built);
	EXPECT_EQ(1, finished);

	player.SetEnabled(false);
	player.SetEnabled(true);
	EXPECT_FLOAT_EQ(0.0F, piece.transform().localScale().x);
	EXPECT_TRUE(player.isPlaying());
	runtime.RunFor(1.0F, 0.125F);
	EXPECT_EQ(2, receiver.built);
	EXPECT_EQ(2, finished);
}

TEST_F(ClipPlayerFixture, ALoopingClipRepeatsItsEventsAndStopHoldsThePose)
{
	auto loop = std::make_shared<AnimationClip>("Spin", 0.5F, true);
	loop->AddCurve("", CurveProperty::LocalPosition, {{0.0F, {0, 0, 0}}, {0.5F, {1, 0, 0}}}).AddEvent(0.25F, "OnBuilt");
	ClipPlayer& player = piece.AddComponent<ClipPlayer>(loop);
	runtime.RunFrames(1, 0.125F);
	runtime.RunFor(2.0F, 0.125F);
	// The event is due at 0.25, 0.75, 1.25 and 1.75 s; the run ends before 2.25, where a fifth
	// would come.
	EXPECT_EQ(4, receiver.built);
	player.Stop();
	const float x = piece.transform().localPosition().x;
	runtime.RunFor(1.0F, 0.125F);
	EXPECT_FLOAT_EQ(x, piece.transform().localPosition().x);
	EXPECT_EQ(4, receiver.built);
}

TEST_F(ClipPlayerFixture, WithoutPlayOnEnableItWaitsForPlay)
{
	ClipPlayer& player = piece.AddComponent<ClipPlayer>(build, false);
	runtime.RunFor(2.0F, 0.125F);
	EXPECT_EQ(0, receiver.built);
	player.Play();
	// Time before Play does not count, so it takes the whole second from here to reach the event
	// at 1.0.
	runtime.RunFor(1.0F, 0.125F);
	EXPECT_EQ(1, receiver.built);
}

}
