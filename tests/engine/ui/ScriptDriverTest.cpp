/*
 * Runs short text scripts against a small live scene and checks what the script driver does to it
 * and what it reports. A script is loaded first, which rejects malformed lines, and is then
 * advanced by alternating one driver step with one runtime frame until the status is no longer
 * Continue. The scene gives the commands something to act on: a button that changes a label and
 * hides its menu, a cube that counts presses, and a cover that can block the button. Files the
 * scripts write go to a folder under the test's temporary directory.
 */
#include "engine/ScriptDriver.h"

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace engine {
namespace {

// Counts presses whose camera ray passes within a unit of the object, as a tappable 3D object would.
class TapTarget final : public Component {
public:
	int taps = 0;

protected:
	void Update() override
	{
		Input& input = runtime().input();
		const Camera* camera = Camera::TryGetMain(runtime());
		if (!input.pointerPressedThisFrame() || camera == nullptr)
			return;
		const Ray ray = camera->ScreenPointToRay(input.pointerPosition());
		// Taking the part of the offset along the ray away leaves the perpendicular distance from
		// the object to the ray's line. This holds for a direction of unit length.
		const Vector3 offset = transform().position() - ray.origin;
		if (glm::length(offset - ray.direction * glm::dot(offset, ray.direction)) < 1.0F)
			++taps;
	}
};

// A menu with a play button and a label, a blocker that can cover it, and a cube seen by the main camera.
struct ScriptFixture : ::testing::Test {
	testing::UiTestScene scene;
	ScriptDriver driver;
	Text* label = nullptr;
	TapTarget* cube = nullptr;
	GameObject* blocker = nullptr;
	std::filesystem::path folder;

	void SetUp() override
	{
		// The folder must exist before a script writes into it; creating it again on a later run
		// is not an error.
		folder = std::filesystem::path(::testing::TempDir()) / "script_driver_test";
		std::filesystem::create_directories(folder);
		driver.SetOutputDirectory(folder.string());

		GameObject& eye = scene.runtime.CreateGameObject("Main Camera");
		eye.SetTag(Camera::MainCameraTag);
		eye.AddComponent<Camera>();
		eye.transform().SetPosition({0, 10, -10});
		eye.transform().LookAt({0, 0, 0});
		GameObject& target = scene.runtime.CreateGameObject("Cube");
		// Off the centre of the view on purpose: the line from (0, 10, -10) through the origin
		// passes about 2.1 units from here, more than the cube's reach of 1, so a press at the
		// screen's centre would miss and tap-object has to aim.
		target.transform().SetPosition({2, 0, 1});
		cube = &target.AddComponent<TapTarget>();

		Canvas& canvas = scene.AddCanvas("Canvas");
		RectTransform& menu = scene.AddElement("Menu", canvas, {600, 600}, {0, 300});
		Button& play = scene.AddButton("Play", menu, {300, 120});
		label = &scene.AddElement("Label", canvas, {600, 100}, {0, -400}).gameObject().AddComponent<Text>();
		label->SetText("Ready");
		// Hiding the menu also hides Play, its child. The label is outside the menu so that
		// scripts can still see it active afterwards.
		play.OnClick.Add([this, &menu] {
			label->SetText("Playing");
			menu.gameObject().SetActive(false);
		});
		// Covers the whole canvas and is added after the menu, so as the later sibling it lies in
		// front. It starts hidden, and a test that wants it switches it on.
		blocker = &scene.AddElement("Blocker", canvas, {1080, 1920}).gameObject();
		blocker->AddComponent<Image>();
		blocker->SetActive(false);
	}

	// Returns the first result that is not Continue, without running another frame after it, which
	// lets tests count frames exactly. The limit of 600 frames is ten seconds of game time and
	// stops a script that never ends.
	ScriptDriver::StepResult RunScript(const std::string& text, int maxFrames = 600)
	{
		// A failed load does not return early; the first Step then reports Failed with the load
		// error.
		EXPECT_TRUE(driver.LoadText(text)) << driver.lastError();
		ScriptDriver::StepResult result;
		for (int frame = 0; frame < maxFrames; ++frame) {
			result = driver.Step(scene.runtime);
			if (result.status != ScriptDriver::StepStatus::Continue)
				return result;
			scene.runtime.Frame(1.0F / 60.0F);
		}
		ADD_FAILURE() << "the script did not finish";
		return result;
	}
};

TEST_F(ScriptFixture, RunsATestSceneEndToEnd)
{
	std::string shotPath;
	// The callback stands in for a renderer: it only records the path and reports success, so no
	// image is written.
	driver.SetScreenshotCallback([&](const std::string& path) {
		shotPath = path;
		return true;
	});
	const ScriptDriver::StepResult result = RunScript(R"(# the menu starts the game
frames 2
expect-text Canvas/Label Ready
expect-active Canvas/Menu/Play true

click Play
expect-text Label "Playing"
expect-active Menu false
expect-active Play false
tap-object Cube
wait 0.5
dump tree.json
screenshot shot.png
quit
frames 1000
)");
	ASSERT_EQ(result.status, ScriptDriver::StepStatus::Done) << result.message;
	// The cube watches presses itself, so the press on Play must not count as a second tap.
	EXPECT_EQ(cube->taps, 1);
	EXPECT_TRUE(scene.runtime.quitRequested());
	EXPECT_GE(scene.runtime.time().time(), 0.5);
	// The half-second wait takes about 30 frames. Staying under 60 shows that quit ended the
	// script before the final "frames 1000".
	EXPECT_LT(scene.runtime.time().frameCount(), 60);
	EXPECT_EQ(shotPath, (folder / "shot.png").string());

	std::ifstream file(folder / "tree.json");
	const nlohmann::json dump = nlohmann::json::parse(file);
	bool sawLabel = false;
	// Label is a direct child of the root Canvas, so two levels of the tree are enough.
	for (const auto& root : dump["objects"])
		for (const auto& child : root["children"])
			if (child["name"] == "Label") {
				sawLabel = true;
				EXPECT_EQ(child["text"], "Playing");
				EXPECT_EQ(child["activeInHierarchy"], true);
			}
	// Without this flag a dump that lacks the label would skip the checks in the loop and pass.
	EXPECT_TRUE(sawLabel);
}

TEST_F(ScriptFixture, ClicksAreRealPressesThatABlockerStops)
{
	blocker->SetActive(true);
	// The click step itself succeeds even though the button does not receive the press; the
	// unchanged label is what shows the block.
	const ScriptDriver::StepResult result = RunScript("click Canvas/Menu/Play\nexpect-text Label Ready\n");
	EXPECT_EQ(result.status, ScriptDriver::StepStatus::Done) << result.message;
	EXPECT_EQ(label->text(), "Ready");
}

TEST_F(ScriptFixture, FailedStepsSayWhatTheySaw)
{
	struct Case {
		const char* script;
		const char* message;
	};
	const Case cases[] = {
		{"frames 1\nexpect-text Label Playing\nquit\n", "Script line 2: expect-text: expected text 'Playing', saw 'Ready'"},
		{"expect-active Menu false\n", "Script line 1: expect-active: expected 'Menu' active false, saw true"},
		{"\n\nexpect-text Missing x\n", "Script line 3: expect-text: no object named 'Missing'"},
		{"click Cube\n", "Script line 1: click: 'Cube' is not a UI element"},
		{"tap-object Main Camera\n", "Script line 1: tap-object: 'Main Camera' is behind the camera"},
	};
	// One driver serves all the cases, so loading a script must also clear the failure left by the
	// previous one.
	for (const Case& c : cases) {
		SCOPED_TRACE(c.script);
		LogCapture log;
		const ScriptDriver::StepResult result = RunScript(c.script);
		EXPECT_EQ(result.status, ScriptDriver::StepStatus::Failed);
		EXPECT_EQ(result.message, c.message);
		EXPECT_TRUE(log.Contains(LogLevel::Error, c.message));
		EXPECT_FALSE(scene.runtime.quitRequested());
		// A failed script stays failed.
		EXPECT_EQ(driver.Step(scene.runtime).status, ScriptDriver::StepStatus::Failed);
	}
}

TEST_F(ScriptFixture, BadLinesAreRejectedWithTheirLineNumber)
{
	struct Case {
		const char* script;
		const char* error;
	};
	// "inf", "nan" and "1e300" are spellings that common number parsers accept, so they check the
	// range and not just the syntax.
	const Case cases[] = {
		{"frames 1\n# fine\njump 3\n", "Script line 3: unknown command 'jump'"},
		{"wait soon\n", "Script line 1: wait needs a number of seconds (0 or more), got 'soon'"},
		{"frames 2.5\n", "Script line 1: frames needs a whole number of frames (0 or more), got '2.5'"},
		{"expect-active Menu maybe\n", "Script line 1: expect-active needs true or false, got 'maybe'"},
		{"click\n", "Script line 1: click needs an argument"},
		{"frames inf\n", "Script line 1: frames needs a whole number of frames (0 or more), got 'inf'"},
		{"frames 1e300\n", "Script line 1: frames needs a whole number of frames (0 or more), got '1e300'"},
		{"wait nan\n", "Script line 1: wait needs a number of seconds (0 or more), got 'nan'"},
		{"wait inf\n", "Script line 1: wait needs a number of seconds (0 or more), got 'inf'"},
		{"frames -1\n", "Script line 1: frames needs a whole number of frames (0 or more), got '-1'"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.script);
		LogCapture log;
		EXPECT_FALSE(driver.LoadText(c.script));
		EXPECT_EQ(driver.lastError(), c.error);
		// Stepping after a rejected load repeats the load error; the valid "frames 1" at the top
		// of the first script must not run.
		const ScriptDriver::StepResult result = driver.Step(scene.runtime);
		EXPECT_EQ(result.status, ScriptDriver::StepStatus::Failed);
		EXPECT_EQ(result.message, c.error);
	}
	EXPECT_FALSE(driver.LoadFile((folder / "missing.txt").string()));
}

TEST_F(ScriptFixture, ScreenshotWithoutARendererOnlyWarns)
{
	LogCapture log;
	// No screenshot callback is set here, so the step warns and the script carries on to Done.
	const ScriptDriver::StepResult result = RunScript("screenshot headless.png\n");
	EXPECT_EQ(result.status, ScriptDriver::StepStatus::Done);
	EXPECT_TRUE(log.Contains(LogLevel::Warning, "headless.png"));
	EXPECT_FALSE(std::filesystem::exists(folder / "headless.png"));
}

TEST_F(ScriptFixture, WaitCountsGameTimeAndFramesCountFrames)
{
	ASSERT_EQ(RunScript("wait 1\n").status, ScriptDriver::StepStatus::Done);
	EXPECT_EQ(scene.runtime.time().frameCount(), 60);
	// The frame count carries on from 60 because the runtime is the same. "frames 0" adds nothing,
	// so the total is 63.
	ASSERT_EQ(RunScript("frames 3\nframes 0\n").status, ScriptDriver::StepStatus::Done);
	EXPECT_EQ(scene.runtime.time().frameCount(), 63);
}

}
}
