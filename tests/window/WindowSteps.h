#pragma once
#include "engine/Math.h"
#include "engine/Runtime.h"
#include "engine/render/Texture.h"
#include "sdl/WindowBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testing::window {

/// A change made to a settled window, and the checks of what the window shows once it has settled again.
using Step = std::pair<std::function<void()>, std::function<void()>>;

/// Runs a runtime in a real window under the test's X server, step by step: before each step its change is
/// made, `settleFrames` frames pass (long enough for any cache of an unchanged frame to fill and be used), and the
/// window is saved and handed to the step's checks.
class WindowSteps : public ::testing::Test {
protected:
	void SetUp() override
	{
		const char* display = std::getenv("DISPLAY");
		if (display == nullptr || *display == '\0')
			GTEST_SKIP() << "no X display (the test suite runs this one under a virtual X server)";
	}

	void Run(const std::vector<Step>& steps)
	{
		const std::filesystem::path shot =
			std::filesystem::temp_directory_path() / ("window_steps_" + std::to_string(::getpid()) + ".png");
		std::size_t step = 0;
		int frame = 0;
		const int code = engine::sdl::RunWindowed(runtime, engine::sdl::WindowOptions{}, [&] {
			if (++frame % settleFrames != 0)
				return true;
			if (step > 0) {
				if (!engine::sdl::SaveScreenshot(shot.string()))
					return false;
				window = engine::Texture::LoadPng(shot.string());
				if (!window)
					return false;
				steps[step - 1].second();
			}
			if (step == steps.size())
				return false;
			steps[step++].first();
			return true;
		});
		std::filesystem::remove(shot);
		ASSERT_EQ(0, code) << "the window did not open";
		EXPECT_EQ(steps.size(), step) << "the run ended early";
	}

	// The window's colour at a pixel, y up from the bottom edge.
	[[nodiscard]] engine::Color Pixel(float x, float y) const
	{
		return window->PixelAt(static_cast<int>(x), window->height() - 1 - static_cast<int>(y));
	}

	static void ExpectColour(const engine::Color& expected, const engine::Color& seen, const char* what)
	{
		EXPECT_NEAR(expected.r, seen.r, 0.02F) << what;
		EXPECT_NEAR(expected.g, seen.g, 0.02F) << what;
		EXPECT_NEAR(expected.b, seen.b, 0.02F) << what;
	}

	engine::Runtime runtime;
	std::shared_ptr<engine::Texture> window;
	// Frames between a step's change and its checks.
	int settleFrames = 4;
};

}
