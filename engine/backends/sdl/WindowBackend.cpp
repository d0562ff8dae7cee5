#include "WindowBackend.h"

#include "FontAtlas.h"
#include "GlResources.h"
#include "SceneRenderer.h"
#include "SdlAudioDevice.h"
#include "UiRenderer.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RenderModel.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/UiSystem.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <memory>
#include <vector>

namespace engine::sdl {

namespace {

// A frame longer than this (a debugger pause, a dragged window) is counted as this long.
constexpr float LongestFrame = 0.1F;

struct Window {
	SDL_Window* window = nullptr;
	SDL_GLContext context = nullptr;
	bool gles = true;
};

// The window that RunWindowed has open, so SaveScreenshot can reach it from a driver callback.
struct Session {
	Runtime* runtime = nullptr;
	Window window;
	SceneRenderer scene;
	UiRenderer ui;
	Vector2 drawable{1, 1};
	Vector2 points{1, 1};
};

Session* activeSession = nullptr;

Window TryOpen(const WindowOptions& options, bool gles, int stencilBits)
{
	SDL_GL_ResetAttributes();
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
	SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
	SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
	SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, stencilBits);
	Window result{nullptr, nullptr, gles};
	result.window = SDL_CreateWindow("Farm Shuttle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
		options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
	if (result.window == nullptr)
		return result;
	result.context = SDL_GL_CreateContext(result.window);
	if (result.context == nullptr) {
		SDL_DestroyWindow(result.window);
		result.window = nullptr;
	}
	return result;
}

// A stencil, though nothing uses it, gets the common depth format of 24 bits with 8 of stencil: the 3D view's
// still layer copies its depths to the window by a blit, which needs an off-screen buffer of the window's very
// format, and left to itself the software rasteriser picks one (32-bit integers) that has no off-screen
// counterpart. A driver with no such window gets one without a stencil; the still layer then may turn
// itself off, and the view is drawn whole.
Window TryOpen(const WindowOptions& options, bool gles)
{
	Window window = TryOpen(options, gles, 8);
	return window.context != nullptr ? window : TryOpen(options, gles, 0);
}

Window Open(const WindowOptions& options)
{
	Window window = TryOpen(options, true);
	if (window.context != nullptr)
		return window;
	Log::Warning(std::string("OpenGL ES 3.0 is not available (") + SDL_GetError() + "); trying desktop OpenGL 3.3");
	window = TryOpen(options, false);
	if (window.context == nullptr)
		Log::Error(std::string("No OpenGL ES 3.0 or OpenGL 3.3 context can be made: ") + SDL_GetError());
	return window;
}

void UpdateSizes(Session& session)
{
	int width = 0;
	int height = 0;
	SDL_GL_GetDrawableSize(session.window.window, &width, &height);
	session.drawable = Vector2{static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
	SDL_GetWindowSize(session.window.window, &width, &height);
	session.points = Vector2{static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
	if (session.runtime->ui().screenSize() != session.drawable)
		session.runtime->ui().SetScreenSize(session.drawable);
	// Vector pictures are drawn for the pixels they will cover on this screen.
	session.runtime->render().sprites().SetPixelScale(session.runtime->ui().scaleFactor());
}

// Window points with y down become drawable pixels with y up.
Vector2 ToScreen(const Session& session, int x, int y)
{
	const Vector2 scale = session.drawable / session.points;
	return Vector2{static_cast<float>(x) * scale.x, (session.points.y - static_cast<float>(y)) * scale.y};
}

// Returns false when the window was closed.
bool PumpEvents(Session& session)
{
	Input& input = session.runtime->input();
	SDL_Event event;
	while (SDL_PollEvent(&event) != 0) {
		switch (event.type) {
		case SDL_QUIT: return false;
		case SDL_WINDOWEVENT:
			if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
				UpdateSizes(session);
			break;
		case SDL_MOUSEBUTTONDOWN:
			if (event.button.button == SDL_BUTTON_LEFT)
				input.InjectPointerDown(ToScreen(session, event.button.x, event.button.y));
			break;
		case SDL_MOUSEBUTTONUP:
			if (event.button.button == SDL_BUTTON_LEFT)
				input.InjectPointerUp(ToScreen(session, event.button.x, event.button.y));
			break;
		case SDL_MOUSEMOTION: input.InjectPointerMove(ToScreen(session, event.motion.x, event.motion.y)); break;
		default: break;
		}
	}
	return true;
}

void DrawFrame(Session& session)
{
	// Camera canvases sit in the 3D view between the opaque scene and the particles, so an effect in front
	// of a camera-space popup shows over it; overlay canvases stay on top of everything.
	Runtime& runtime = *session.runtime;
	const std::vector<UiDrawItem>& items = runtime.ui().CollectDrawList();
	const float scale = runtime.ui().scaleFactor();
	const SpriteLibrary& sprites = runtime.render().sprites();
	// A canvas plane's depth is there for particles in front of it; a frame without them skips that pass, and
	// may copy the whole 3D view (with the overlays, when they repeat too) from the last frame's when nothing in
	// it changed.
	const bool particles = session.scene.HasParticles(runtime);
	GlResources& resources = session.scene.resources();
	const bool canvasesRepeat = session.ui.PrepareCameraCanvases(items, session.drawable, scale, sprites, resources);
	const bool overlaysRepeat = session.ui.PrepareOverlays(items, session.drawable, scale, sprites, resources);
	const bool overlaysDrawn = session.scene.DrawView(runtime, session.drawable,
		{[&] { session.ui.DrawCameraCanvases(particles); }, canvasesRepeat, session.ui.cameraCanvasesEmpty()}, !particles,
		{[&] { session.ui.DrawOverlays(); }, overlaysRepeat, session.ui.SettledOverlayArea()});
	session.scene.DrawTransparent(runtime);
	if (!overlaysDrawn)
		session.ui.DrawOverlays();
}

bool WriteBackBuffer(const Session& session, const std::string& path)
{
	const int width = static_cast<int>(session.drawable.x);
	const int height = static_cast<int>(session.drawable.y);
	std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U);
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
	// GL rows start at the bottom; PNG rows at the top.
	const std::size_t row = static_cast<std::size_t>(width) * 4U;
	for (int y = 0; y < height / 2; ++y)
		std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(y * row),
			pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
			pixels.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
	for (std::size_t i = 3; i < pixels.size(); i += 4)
		pixels[i] = 255;
	if (stbi_write_png(path.c_str(), width, height, 4, pixels.data(), static_cast<int>(row)) == 0) {
		Log::Error("Cannot write the screenshot \"" + path + "\"");
		return false;
	}
	Log::Info("Screenshot written to \"" + path + "\"");
	return true;
}

void WaitForTargetRate(Runtime& runtime, Uint64 frameStart)
{
	const int target = runtime.time().targetFrameRate();
	if (target <= 0)
		return;
	const double elapsed =
		static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / static_cast<double>(SDL_GetPerformanceFrequency());
	const double remaining = 1.0 / target - elapsed;
	if (remaining > 0.0)
		SDL_Delay(static_cast<Uint32>(remaining * 1000.0));
}

// With FARM_FRAME_STATS=N the loop measures each frame's work after the first N frames (update, draw and the
// finished swap, without the wait for the target rate) and logs the mean when it ends, with the processor time
// and the draw calls a frame; the benchmarks compare scenes by it.
struct FrameStats {
	int warmUpFrames = 0;
	bool enabled = false;
	double seconds = 0.0;
	int frames = 0;
	long long drawCalls = 0;

	double processorStart = 0.0;

	void Add(int frame, Uint64 start)
	{
		const int drawn = drawCallCount;
		drawCallCount = 0;
		if (!enabled || frame < warmUpFrames)
			return;
		glFinish();
		if (frame == warmUpFrames) {
			processorStart = ProcessorSeconds();
			return;
		}
		seconds += static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
		drawCalls += drawn;
		++frames;
	}
	void Report() const
	{
		if (!enabled || frames == 0)
			return;
		Log::Info("Frame time: " + std::to_string(seconds * 1000.0 / frames) + " ms mean over " + std::to_string(frames) +
			" frames (the first " + std::to_string(warmUpFrames) +
			" left out); processor time: " + std::to_string((ProcessorSeconds() - processorStart) * 1000.0 / frames) +
			" ms a frame; draw calls: " + std::to_string(static_cast<double>(drawCalls) / frames) + " a frame");
	}
	// Every thread of the process, the software renderer's raster threads included: on a busy machine this
	// wanders less than the wall clock.
	static double ProcessorSeconds()
	{
		timespec now{};
		clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
		return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
	}
};

int RunLoop(Session& session, const WindowOptions& options, const std::function<bool()>& beforeFrame)
{
	Runtime& runtime = *session.runtime;
	FrameStats stats;
	const char* statsFlag = std::getenv("FARM_FRAME_STATS");
	stats.enabled = statsFlag != nullptr && *statsFlag != '\0';
	stats.warmUpFrames = stats.enabled ? std::max(0, std::atoi(statsFlag)) : 0;
	stats.processorStart = FrameStats::ProcessorSeconds();
	Uint64 previous = SDL_GetPerformanceCounter();
	for (int frame = 1; !runtime.quitRequested(); ++frame) {
		const Uint64 frameStart = SDL_GetPerformanceCounter();
		SDL_GL_SetSwapInterval(runtime.time().targetFrameRate() > 0 ? 0 : 1);
		if (!PumpEvents(session) || (beforeFrame && !beforeFrame()))
			break;
		const float seconds = static_cast<float>(frameStart - previous) / static_cast<float>(SDL_GetPerformanceFrequency());
		previous = frameStart;
		runtime.Frame(std::clamp(seconds, 0.0F, LongestFrame));
		DrawFrame(session);
		if (!options.screenshotPath.empty() && frame == std::max(options.screenshotAfterFrames, 1))
			WriteBackBuffer(session, options.screenshotPath);
		SDL_GL_SwapWindow(session.window.window);
		stats.Add(frame, frameStart);
		WaitForTargetRate(runtime, frameStart);
	}
	stats.Report();
	return 0;
}

}

int RunWindowed(engine::Runtime& runtime, const WindowOptions& options, const std::function<bool()>& beforeFrame)
{
	if (SDL_Init(SDL_INIT_VIDEO) != 0) {
		Log::Error(std::string("The window cannot open: ") + SDL_GetError());
		return 1;
	}
	auto session = std::make_unique<Session>();
	session->runtime = &runtime;
	session->window = Open(options);
	int result = 1;
	if (session->window.context != nullptr) {
		const FontFiles font = FontAtlas::FindFontFiles();
		if (session->scene.Initialise(session->window.gles) && session->ui.Initialise(session->window.gles, font)) {
			UpdateSizes(*session);
			const SdlAudioDevice audio(runtime.audio());
			activeSession = session.get();
			result = RunLoop(*session, options, beforeFrame);
			activeSession = nullptr;
		}
	}
	const Window window = session->window;
	session.reset();
	if (window.context != nullptr)
		SDL_GL_DeleteContext(window.context);
	if (window.window != nullptr)
		SDL_DestroyWindow(window.window);
	SDL_Quit();
	return result;
}

bool SaveScreenshot(const std::string& path)
{
	if (activeSession == nullptr) {
		Log::Error("SaveScreenshot needs an open window (call it while RunWindowed runs)");
		return false;
	}
	DrawFrame(*activeSession);
	return WriteBackBuffer(*activeSession, path);
}

}
