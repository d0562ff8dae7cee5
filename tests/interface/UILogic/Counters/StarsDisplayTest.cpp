/*
 * Checks the stars that fly to a counter and the number the counter shows meanwhile.
 * StarsEffectDisplayer takes stars from a pool, moves them one after another and reports the end a
 * little after the last landing. ShowGivenStars compares the previous count with the current one,
 * holds the counter at the old number, starts a flight after a second and lets the new number
 * appear when it ends. Time is advanced by hand, so each wait below depends on the flight time set
 * in the fixture.
 */
#include "interface/UILogic/Counters/ShowGivenStars.h"
#include "interface/UILogic/Counters/StarCounter.h"
#include "interface/UILogic/Counters/StarsEffectDisplayer.h"

#include "content/Popups/FrameworkTemplates.h"
#include "framework/Audio/AudioService.h"
#include "tests/interface/InterfaceTestKit.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using namespace InterfaceTestKit;
using Kestrane::GameLogic::ShowGivenStars;
using Kestrane::GameLogic::StarCounter;
using Kestrane::GameLogic::StarsEffectDisplayer;

// Duration of one star's flight in seconds; the waits are written as multiples of it so that they
// follow a change.
constexpr float MoveTime = 0.5F;

// The star counts are declared before the runtime and so outlive it, along with the counters and
// displays inside it that were built over them.
class StarsDisplayTest : public ::testing::Test {
protected:
	StarsDisplayTest()
	{
		center = &runtime.CreateGameObject("Center");
		center->transform().SetPosition({0.0F, 1.0F, 0.0F});
		StarsEffectDisplayer::Settings settings;
		settings.moveTime = MoveTime;
		settings.centerObject = center;
		displayer = &runtime.CreateGameObject("Displayer").AddComponent<StarsEffectDisplayer>(settings);
		displayer->Constrcut(pool, *audio);
		// Counts how often a flight ends, so that a missing and a repeated report both show.
		displayer->OnFinished().Add([this] { ++finished; });
	}

	FakeStars stars;
	engine::Runtime runtime;
	Kestrane::Audio::AudioService* audio = &Kestrane::Content::CreateAudioService(runtime);
	FakeEffectPool pool{runtime};
	engine::GameObject* center = nullptr;
	StarsEffectDisplayer* displayer = nullptr;
	int finished = 0;
};

TEST_F(StarsDisplayTest, StarsFlyOneAfterAnotherAndTheFlightEndsALittleAfterTheLastLanding)
{
	const engine::Vector3 counter{4.0F, 5.0F, 6.0F};
	displayer->AddToCounter(3, counter);
	// All three are taken from the pool at once, although the second and third start later.
	ASSERT_EQ(pool.stars.size(), 3U);
	runtime.RunFor(MoveTime * 0.5F);
	EXPECT_EQ(pool.stars[0]->plays, 1);
	EXPECT_EQ(pool.stars[2]->plays, 0);
	EXPECT_EQ(pool.stars[2]->transform().position(), center->transform().position()) << "waiting stars stay at the start";

	// Brings the total to 3.2 flight times, 1.6 seconds. Three flights take 1.5, so every star has
	// landed, but the closing wait has not yet run out and nothing is reported as finished.
	runtime.RunFor(MoveTime * 2.7F);
	EXPECT_EQ(Requests(runtime, "star_get"), 3);
	for (const auto* star : pool.stars)
		EXPECT_NEAR(glm::distance(star->transform().position(), counter), 0.0F, 1e-3F);
	EXPECT_EQ(finished, 0);
	runtime.RunFor(StarsEffectDisplayer::WAIT_TO_FINISH_STAR_ANIMATION);
	EXPECT_EQ(finished, 1);
}

TEST_F(StarsDisplayTest, ANewStarFliesIntoTheCounterWhichShowsTheOldCountUntilItLands)
{
	// One star more than before, which is the case that makes a star fly.
	stars.count = 4;
	stars.previous = 3;
	engine::GameObject& counterObject = runtime.CreateGameObject("Counter");
	auto& text = runtime.CreateGameObject("Text", &counterObject.transform()).AddComponent<engine::Text>();
	auto& counter = counterObject.AddComponent<StarCounter>(&text);
	counter.Construct(stars);
	EXPECT_EQ(text.text(), "4");
	// Until this is added the counter shows the true count of 4; the first frame afterwards sets
	// it back to 3.
	counterObject.AddComponent<ShowGivenStars>(&counter, &counterObject).Constrcut(stars, *displayer);

	runtime.Frame(1.0F / 60.0F);
	EXPECT_EQ(text.text(), "3");
	runtime.RunFor(0.9F);
	EXPECT_TRUE(pool.stars.empty()) << "the star waits a second";
	// Now 1.1 seconds in, just past the one-second delay, so the star has left the pool but has
	// not landed.
	runtime.RunFor(0.2F);
	ASSERT_EQ(pool.stars.size(), 1U);
	EXPECT_EQ(text.text(), "3");
	runtime.RunFor(MoveTime + StarsEffectDisplayer::WAIT_TO_FINISH_STAR_ANIMATION + 0.1F);
	EXPECT_EQ(text.text(), "4");
	EXPECT_EQ(stars.adds, 1) << "adding nothing evens Previous with Count";
	EXPECT_EQ(stars.previous, stars.count);

	// Raises the same end-of-flight event once more. The fly-in must have stopped listening, or it
	// would add to the stars a second time.
	displayer->GetFromCounter(1, {0, 0, 0}, {1, 1, 1});
	runtime.RunFor(MoveTime + StarsEffectDisplayer::WAIT_TO_FINISH_STAR_ANIMATION + 0.1F);
	EXPECT_EQ(stars.adds, 1) << "a later flight is not the fly-in's business";
}

TEST_F(StarsDisplayTest, NoStarFliesWhenNothingWasWon)
{
	struct Case {
		const char* name;
		int previous;
		int count;
	};
	// Spending sets Previous above Count: that is stars leaving, not a star won.
	const Case cases[] = {{"nothing changed", 2, 2}, {"stars spent on a quest", 3, 1}};
	// The differences are 0 and 1 - 3 = -2, so a check for mere inequality would wrongly send a
	// star in the second case. The cases share one runtime and the first counter is still alive
	// during the second, hence a separate object for each.
	for (const Case& each : cases) {
		SCOPED_TRACE(each.name);
		stars.previous = each.previous;
		stars.count = each.count;
		engine::GameObject& counterObject = runtime.CreateGameObject(std::string("Counter ") + each.name);
		auto& text = counterObject.AddComponent<engine::Text>();
		auto& counter = counterObject.AddComponent<StarCounter>(&text);
		counter.Construct(stars);
		counterObject.AddComponent<ShowGivenStars>(&counter, &counterObject).Constrcut(stars, *displayer);
		// Well past the one-second delay, so a star that was going to fly would have been taken by
		// now.
		runtime.RunFor(3.0F);
		EXPECT_TRUE(pool.stars.empty());
		EXPECT_EQ(text.text(), std::to_string(each.count));
	}
}

}
