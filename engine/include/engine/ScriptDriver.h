#pragma once
#include "engine/Math.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Runtime;

/// Plays a plain-text script against a running game, for tests, benchmarks and QA: one command a line,
/// `#` starts a comment line, blank lines are skipped. Presses go through injected input as a finger's
/// would, never through game code.
///
///   wait SECONDS            let game time pass
///   frames N                let N frames run
///   tap-object NAME         press and release at the object's screen point through the main camera
///   click PATH              press and release at the centre of a UI element's rectangle
///   expect-text PATH TEXT   the object's (or its first child's) label reads TEXT ("quotes" optional)
///   expect-active PATH true|false
///   dump FILE               the scene tree as JSON (names, active flags, world positions, texts, buttons)
///   screenshot FILE         asks the app's screenshot callback; headless it only logs a warning
///   quit                    asks the runtime to quit and ends the script
///
/// Objects are found by "/"-path first, then by name, active ones before inactive ones.
class ScriptDriver final {
public:
	enum class StepStatus { Continue, Done, Failed };
	struct StepResult {
		StepStatus status = StepStatus::Continue;
		std::string message;
	};
	/// Writes a picture of the current frame to a file; returns whether it did.
	using ScreenshotCallback = std::function<bool(const std::string& path)>;

	/// Reads and checks a script; false (with lastError) for an unreadable file or a bad line.
	bool LoadFile(const std::string& path);
	bool LoadText(std::string_view text);
	/// Call once per frame before the frame runs. Continue: run the frame and call again.
	StepResult Step(Runtime& runtime);

	void SetScreenshotCallback(ScreenshotCallback callback) { _screenshot = std::move(callback); }
	/// Relative dump and screenshot paths are resolved against this folder (empty: the working folder).
	void SetOutputDirectory(std::string directory) { _outputDirectory = std::move(directory); }
	[[nodiscard]] const std::string& lastError() const { return _error; }

	/// Every command a script may use; a line starting with any other word is refused.
	[[nodiscard]] static const std::vector<std::string_view>& Verbs();

	/// The object a script names, or null.
	[[nodiscard]] static GameObject* TryFindObject(const Runtime& runtime, std::string_view pathOrName);

private:
	struct Command {
		int line = 0;
		std::string verb;
		std::string argument;
		std::string text;
		double number = 0.0;
	};
	enum class Outcome { Next, Yield, Finish, Fail };

	void Reset();
	bool Fail(int line, const std::string& message);
	[[nodiscard]] bool Parse(Command& command, const std::string& rest);
	Outcome Run(const Command& command, Runtime& runtime);
	Outcome RunPress(const Command& command, Runtime& runtime);
	Outcome RunExpectText(const Command& command, Runtime& runtime);
	Outcome RunExpectActive(const Command& command, Runtime& runtime);
	Outcome RunDump(const Command& command, Runtime& runtime);
	Outcome RunScreenshot(const Command& command);
	Outcome Failure(const Command& command, const std::string& message);
	[[nodiscard]] std::string Resolve(const std::string& path) const;

	std::vector<Command> _commands;
	std::string _error;
	std::string _outputDirectory;
	ScreenshotCallback _screenshot;
	std::size_t _index = 0;
	int _phase = 0;
	double _waitUntil = 0.0;
	std::int64_t _framesLeft = 0;
	Vector2 _pressPoint{0, 0};
	bool _loaded = false;
	bool _ended = false;
	bool _failed = false;
};

}
