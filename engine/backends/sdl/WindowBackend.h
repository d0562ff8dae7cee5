#pragma once
#include <functional>
#include <string>

namespace engine {
class Runtime;
}

namespace engine::sdl {

/// How the game window opens. Sizes are in window points (a high-DPI screen has more pixels).
struct WindowOptions {
	int width = 540, height = 960;
	/// Where to write a PNG of the window after `screenshotAfterFrames` frames; empty for none.
	std::string screenshotPath;
	int screenshotAfterFrames = 0;
};

/// Opens the window (OpenGL ES 3, or desktop GL 3.3 where ES is missing) and the sound device, then runs
/// the runtime's frames with the real frame time until the window is closed, the runtime quits, or
/// `beforeFrame` (called before each frame, may be empty) returns false. Returns 0, or 1 when the
/// window or the GPU could not be set up.
int RunWindowed(engine::Runtime& runtime, const WindowOptions& options, const std::function<bool()>& beforeFrame);

/// Draws the current state and writes it as a PNG. Only valid while RunWindowed runs (from its
/// beforeFrame callback, say); otherwise logs an error and returns false.
bool SaveScreenshot(const std::string& path);

}
