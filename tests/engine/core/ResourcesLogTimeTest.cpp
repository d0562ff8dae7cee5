/*
 * Exercises three small engine services through their public calls: template lookup by path, the
 * log file, and the clock as component hooks see it. The template and time tests each build their
 * own runtime, so nothing carries over between them. The log is reached through static calls
 * instead, so its test has to restore the echo setting it switches off. For the clock, a recording
 * component copies what it sees inside each hook, and the test reads the copies after the frames
 * have run.
 */
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

TEST(Resources, TemplatesAreFoundByTheirExactPathAndTheLastRegistrationWins)
{
	engine::Runtime runtime;
	engine::Resources& resources = runtime.resources();
	// The two builders set different layers, so the finished object shows which registration was
	// used: 5 for the later one, 3 for the earlier.
	resources.Register("Popups/Shop", {"Shop", [](engine::GameObject& root) { root.SetLayer(3); }});
	resources.Register("Popups/Shop", {"ShopV2", [](engine::GameObject& root) { root.SetLayer(5); }});
	struct Case {
		const char* path;
		bool found;
	};
	// Different case, a parent folder, a trailing slash and an empty path must miss in both Has
	// and TryLoad.
	for (const Case c : {Case{"Popups/Shop", true}, Case{"popups/shop", false}, Case{"Popups", false},
			 Case{"Popups/Shop/", false}, Case{"", false}}) {
		SCOPED_TRACE(c.path);
		EXPECT_EQ(resources.Has(c.path), c.found);
		EXPECT_EQ(resources.TryLoad(c.path) != nullptr, c.found);
	}
	const engine::Template* shop = resources.TryLoad("Popups/Shop");
	ASSERT_NE(shop, nullptr);
	auto& made = runtime.Instantiate(*shop);
	EXPECT_EQ(made.name(), "ShopV2");
	EXPECT_EQ(made.layer(), 5);
}

TEST(LogFile, EveryLevelIsAppendedWithItsNameAndClosingStopsWriting)
{
	const auto folder = std::filesystem::temp_directory_path() / ("log_file_test_" + std::to_string(::getpid()));
	std::filesystem::create_directories(folder);
	const auto path = folder / "game.log";
	{
		// The inner block closes this stream, so its line is written out before the log opens the
		// same file. Finding it first in the result shows that the log appends rather than
		// truncates.
		std::ofstream earlier(path);
		earlier << "earlier run\n";
	}
	engine::Log::SetEchoToStderr(false);
	engine::LogCapture capture;
	ASSERT_TRUE(engine::Log::OpenFile(path.string()));
	engine::Log::Info("booted");
	engine::Log::Warning("slow frame");
	engine::Log::Error("no level 7");
	engine::Log::CloseFile();
	engine::Log::Info("after closing");
	EXPECT_FALSE(engine::Log::OpenFile((folder / "missing" / "x.log").string())) << "a folder that is not there fails";
	engine::Log::Info("with no file");
	engine::Log::SetEchoToStderr(true);

	std::ifstream in(path);
	std::stringstream text;
	text << in.rdbuf();
	EXPECT_EQ(text.str(), "earlier run\n[info] booted\n[warning] slow frame\n[error] no level 7\n");
	EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1);
	EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "with no file")) << "sinks hear everything";
	std::filesystem::remove_all(folder);
}

// Notes the time it sees from each kind of hook.
class Clocked final : public engine::Component {
public:
	float fixedDelta = 0.0F;
	float triggerDelta = 0.0F;
	float updateDelta = 0.0F;
	double updateTime = 0.0;
	std::int64_t updateFrame = 0;
	int triggers = 0;

protected:
	void FixedUpdate() override { fixedDelta = runtime().time().deltaTime(); }
	void OnTriggerEnter(engine::Collider&) override
	{
		++triggers;
		triggerDelta = runtime().time().deltaTime();
	}
	void Update() override
	{
		updateDelta = runtime().time().deltaTime();
		updateTime = runtime().time().time();
		updateFrame = runtime().time().frameCount();
	}
};

TEST(Time, PhysicsHooksSeeTheFixedStepAndTheRestSeeTheFrame)
{
	engine::Runtime runtime;
	runtime.time().SetFixedDeltaTime(0.025F);
	runtime.time().SetTargetFrameRate(30);
	EXPECT_EQ(runtime.time().targetFrameRate(), 30);
	auto& mover = runtime.CreateGameObject("Mover");
	mover.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
	auto& body = mover.AddComponent<engine::Rigidbody>();
	auto& clocked = mover.AddComponent<Clocked>();
	auto& wall = runtime.CreateGameObject("Wall");
	wall.transform().SetPosition({5, 0, 0});
	wall.AddComponent<engine::BoxCollider>();
	runtime.Frame(0.1F);
	// The wall stands at x = 5 and the mover has been at the origin so far. This move brings them
	// together in the next frame's physics, which gives the single trigger entry.
	body.MovePosition({5, 0, 0});
	runtime.Frame(0.1F);

	EXPECT_EQ(clocked.triggers, 1);
	EXPECT_FLOAT_EQ(clocked.triggerDelta, 0.025F);
	EXPECT_FLOAT_EQ(clocked.fixedDelta, 0.025F);
	EXPECT_FLOAT_EQ(runtime.time().fixedDeltaTime(), 0.025F);
	EXPECT_FLOAT_EQ(clocked.updateDelta, 0.1F);
	// Two frames of 0.1 add up to 0.2; the target rate of 30 does not replace the delta passed to
	// Frame.
	EXPECT_NEAR(clocked.updateTime, 0.2, 1e-6);
	EXPECT_EQ(clocked.updateFrame, 2);
	EXPECT_FALSE(runtime.time().inFixedStep());
	EXPECT_FLOAT_EQ(runtime.time().deltaTime(), 0.1F);
}

}
