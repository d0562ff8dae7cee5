/*
 * Plays a text script against a running game, one command per line. Loading parses the whole text
 * first, so a bad line is reported before anything runs. Step then runs commands until one yields
 * for a frame, one fails or the script ends; _index holds the current command and _phase how far
 * it has got. Step and Runtime::Frame must take turns, as waits and presses need frames in
 * between. A failure is kept, and further steps report it again until a script is loaded.
 */
#include "engine/ScriptDriver.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/UiSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

std::string Trim(std::string_view text)
{
	// The carriage return is included so that files with Windows line ends read the same.
	const auto first = text.find_first_not_of(" \t\r");
	if (first == std::string_view::npos)
		return {};
	const auto last = text.find_last_not_of(" \t\r");
	return std::string(text.substr(first, last - first + 1));
}

// Splits "word rest of the line" into the word and the trimmed rest.
std::pair<std::string, std::string> SplitFirst(const std::string& text)
{
	// The gap may be several blanks wide: "click   Menu/Play" gives "click" and "Menu/Play".
	const auto space = text.find_first_of(" \t");
	if (space == std::string::npos)
		return {text, {}};
	return {text.substr(0, space), Trim(std::string_view(text).substr(space))};
}

bool ParseNumber(const std::string& text, double& value)
{
	if (text.empty())
		return false;
	char* end = nullptr;
	// strtod sets errno on overflow but does not clear it, so an old error would spoil a good
	// number.
	errno = 0;
	value = std::strtod(text.c_str(), &end);
	// The end check demands that the whole text was used: "1.5" passes, while "1.5s", "-1" and
	// "inf" are refused.
	return errno == 0 && end == text.c_str() + text.size() && std::isfinite(value) && value >= 0.0;
}

nlohmann::json DumpObject(const GameObject& object)
{
	const Vector3 position = object.transform().position();
	nlohmann::json node{{"name", object.name()}, {"activeSelf", object.activeSelf()},
		{"activeInHierarchy", object.activeInHierarchy()}, {"position", {position.x, position.y, position.z}}};
	if (const auto* text = object.TryGetComponent<Text>())
		node["text"] = text->text();
	if (const auto* button = object.TryGetComponent<Button>())
		node["button"] = {{"interactable", button->interactable()}, {"canBePressed", button->IsInteractable()}};
	nlohmann::json children = nlohmann::json::array();
	for (const Transform* child : object.transform().children())
		if (!child->gameObject().IsDestroying())
			children.push_back(DumpObject(child->gameObject()));
	node["children"] = std::move(children);
	return node;
}

const Text* TryFindLabel(const GameObject& object)
{
	// The object's own text comes first, so a button can be checked by its own name although the
	// label is a child.
	if (const auto* own = object.TryGetComponent<Text>())
		return own;
	return object.TryGetComponentInChildren<Text>(true);
}

}

bool ScriptDriver::LoadFile(const std::string& path)
{
	std::ifstream file(path);
	// A file that cannot be opened does not reach Reset, so earlier commands stay in the list, but
	// the failure set here keeps Step from running them.
	if (!file)
		return Fail(0, "cannot read script file " + path);
	std::stringstream content;
	content << file.rdbuf();
	return LoadText(content.str());
}

bool ScriptDriver::LoadText(std::string_view text)
{
	Reset();
	int lineNumber = 0;
	std::size_t start = 0;
	// For "wait 1" and "quit" on two lines, 11 characters in all, start goes from 0 to 7 and then
	// to 12, which ends the loop. A last line without a line break is therefore read too.
	while (start <= text.size()) {
		const auto end = std::min(text.find('\n', start), text.size());
		const std::string line = Trim(text.substr(start, end - start));
		start = end + 1;
		++lineNumber;
		// Skipped lines have already been counted, so error messages give the line number an
		// editor shows.
		if (line.empty() || line.front() == '#')
			continue;
		Command command;
		command.line = lineNumber;
		auto [verb, rest] = SplitFirst(line);
		command.verb = verb;
		// The first bad line ends the loading with _loaded still false, so a script does not run
		// in part.
		if (!Parse(command, rest))
			return false;
		_commands.push_back(std::move(command));
	}
	_loaded = true;
	return true;
}

void ScriptDriver::Reset()
{
	_commands.clear();
	_error.clear();
	_index = 0;
	_phase = 0;
	_loaded = false;
	_ended = false;
	_failed = false;
}

const std::vector<std::string_view>& ScriptDriver::Verbs()
{
	static const std::vector<std::string_view> verbs{
		"wait", "frames", "tap-object", "click", "expect-text", "expect-active", "dump", "screenshot", "quit"};
	return verbs;
}

bool ScriptDriver::Parse(Command& command, const std::string& rest)
{
	const std::string& verb = command.verb;
	// The list is the one gate, so the manual's check against it covers every command the reader takes.
	if (std::find(Verbs().begin(), Verbs().end(), verb) == Verbs().end())
		return Fail(command.line, "unknown command '" + verb + "'");
	if (verb == "wait" || verb == "frames") {
		// The range is checked before the conversion: converting infinity, NaN or a number beyond the integer's
		// range is undefined.
		const bool parsed = ParseNumber(rest, command.number) && command.number < 1e15;
		// "wait 2.5" is fine, but "frames 2.5" is refused because half a frame cannot be run.
		const bool whole = parsed && command.number == std::trunc(command.number);
		if (!parsed || (verb == "frames" && !whole)) {
			const char* wanted = verb == "wait" ? "a number of seconds" : "a whole number of frames";
			return Fail(command.line, verb + " needs " + wanted + " (0 or more), got '" + rest + "'");
		}
		return true;
	}
	if (verb == "quit")
		return rest.empty() || Fail(command.line, "quit takes no argument");
	if (verb == "tap-object" || verb == "click" || verb == "dump" || verb == "screenshot") {
		command.argument = rest;
		return !rest.empty() || Fail(command.line, verb + " needs an argument");
	}
	if (verb == "expect-text" || verb == "expect-active") {
		// The path ends at the first blank, so an object with a space in its name cannot be given
		// here. The press commands take the whole rest of the line and can name one.
		auto [path, text] = SplitFirst(rest);
		command.argument = path;
		// Quotes keep blanks at the ends that trimming would remove, and a pair with nothing
		// between them expects an empty text.
		if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
			text = text.substr(1, text.size() - 2);
		command.text = text;
		if (path.empty())
			return Fail(command.line, verb + " needs an object path");
		if (verb == "expect-active" && text != "true" && text != "false")
			return Fail(command.line, "expect-active needs true or false, got '" + text + "'");
		return true;
	}
	return Fail(command.line, "unknown command '" + verb + "'");
}

ScriptDriver::StepResult ScriptDriver::Step(Runtime& runtime)
{
	if (!_loaded || _failed)
		return {StepStatus::Failed, _error.empty() ? "no script loaded" : _error};
	// Commands that need no time run one after another within the same step; a yield is what hands
	// control back for a frame.
	while (!_ended) {
		if (_index >= _commands.size()) {
			_ended = true;
			break;
		}
		const Outcome outcome = Run(_commands[_index], runtime);
		if (outcome == Outcome::Fail)
			return {StepStatus::Failed, _error};
		if (outcome == Outcome::Finish)
			_ended = true;
		if (outcome == Outcome::Yield)
			return {StepStatus::Continue, {}};
		if (outcome == Outcome::Next) {
			// Moving on resets the phase. After a yield both values stay, so the next step returns
			// to the same command where it left off.
			++_index;
			_phase = 0;
		}
	}
	return {StepStatus::Done, {}};
}

ScriptDriver::Outcome ScriptDriver::Run(const Command& command, Runtime& runtime)
{
	const std::string& verb = command.verb;
	if (verb == "wait") {
		// The deadline is set on the first visit and kept over later ones. A wait of 0 is over at
		// once and costs no frame.
		if (_phase == 0) {
			_waitUntil = runtime.time().time() + command.number;
			_phase = 1;
		}
		// A little slack, so adding float frame times does not cost an extra frame.
		return runtime.time().time() + 1e-6 >= _waitUntil ? Outcome::Next : Outcome::Yield;
	}
	if (verb == "frames") {
		if (_phase == 0) {
			_framesLeft = static_cast<std::int64_t>(command.number);
			_phase = 1;
		}
		// "frames 2" yields with 2 left and again with 1 left, and on the third visit finds 0 and
		// goes on, so two frames have run.
		if (_framesLeft <= 0)
			return Outcome::Next;
		--_framesLeft;
		return Outcome::Yield;
	}
	if (verb == "tap-object" || verb == "click")
		return RunPress(command, runtime);
	if (verb == "expect-text")
		return RunExpectText(command, runtime);
	if (verb == "expect-active")
		return RunExpectActive(command, runtime);
	if (verb == "dump")
		return RunDump(command, runtime);
	if (verb == "screenshot")
		return RunScreenshot(command);
	// Parse lets no unknown verb through and the others have been dealt with above, so this is
	// quit.
	runtime.Quit();
	return Outcome::Finish;
}

ScriptDriver::Outcome ScriptDriver::RunPress(const Command& command, Runtime& runtime)
{
	// The second visit, one frame after the press. It releases at the stored point even if the
	// object has moved or gone in the meantime.
	if (_phase == 1) {
		// The release frame runs before the next command, so its effects are visible to it.
		runtime.input().InjectPointerUp(_pressPoint);
		// Yield does not advance the script, so this branch moves to the next command itself.
		++_index;
		_phase = 0;
		return Outcome::Yield;
	}
	GameObject* object = TryFindObject(runtime, command.argument);
	if (object == nullptr)
		return Failure(command, "no object named '" + command.argument + "'");
	if (!object->activeInHierarchy())
		return Failure(command, "'" + command.argument + "' is inactive");
	const Vector2 screen = runtime.ui().screenSize();
	if (command.verb == "click") {
		const auto* rect = object->TryGetComponent<RectTransform>();
		if (rect == nullptr)
			return Failure(command, "'" + command.argument + "' is not a UI element");
		// Objects may have changed since the last layout, so it is brought up to date before the
		// rectangle is read.
		runtime.ui().UpdateLayout();
		_pressPoint = rect->screenRect().center();
	} else {
		const Camera* camera = Camera::TryGetMain(runtime);
		if (camera == nullptr)
			return Failure(command, "there is no main camera");
		const Vector3 point = camera->WorldToScreenPoint(object->transform().position());
		// The z of a screen point is the depth in front of the camera. Without this check a point
		// behind it could still land on plausible screen coordinates.
		if (point.z <= camera->nearClipPlane())
			return Failure(command, "'" + command.argument + "' is behind the camera");
		_pressPoint = {point.x, point.y};
	}
	// The edges count as on screen: with a width of 1920, x = 1920 passes and x = 1921 fails.
	if (_pressPoint.x < 0.0F || _pressPoint.y < 0.0F || _pressPoint.x > screen.x || _pressPoint.y > screen.y)
		return Failure(command, "'" + command.argument + "' is off screen at " + math::ToString(_pressPoint));
	runtime.input().InjectPointerMove(_pressPoint);
	runtime.input().InjectPointerDown(_pressPoint);
	// The pointer stays down for one frame, so the game sees the press and the release in separate
	// frames.
	_phase = 1;
	return Outcome::Yield;
}

ScriptDriver::Outcome ScriptDriver::RunExpectText(const Command& command, Runtime& runtime)
{
	const GameObject* object = TryFindObject(runtime, command.argument);
	if (object == nullptr)
		return Failure(command, "no object named '" + command.argument + "'");
	const Text* label = TryFindLabel(*object);
	if (label == nullptr)
		return Failure(command, "'" + command.argument + "' has no text");
	// The texts must be equal, including upper and lower case and blanks.
	if (label->text() != command.text)
		return Failure(command, "expected text '" + command.text + "', saw '" + label->text() + "'");
	return Outcome::Next;
}

ScriptDriver::Outcome ScriptDriver::RunExpectActive(const Command& command, Runtime& runtime)
{
	const GameObject* object = TryFindObject(runtime, command.argument);
	if (object == nullptr)
		return Failure(command, "no object named '" + command.argument + "'");
	const bool expected = command.text == "true";
	// The suffix tells whether the object's own switch is off; without it, an inactive object has
	// been turned off by a parent.
	if (object->activeInHierarchy() != expected)
		return Failure(command, std::string("expected '") + command.argument + "' active " + command.text + ", saw " +
			(object->activeInHierarchy() ? "true" : "false") + (object->activeSelf() ? "" : " (inactive itself)"));
	return Outcome::Next;
}

ScriptDriver::Outcome ScriptDriver::RunDump(const Command& command, Runtime& runtime)
{
	nlohmann::json roots = nlohmann::json::array();
	for (const GameObject* root : runtime.RootObjects())
		if (!root->IsDestroying())
			roots.push_back(DumpObject(*root));
	const nlohmann::json document{{"frame", runtime.time().frameCount()}, {"time", runtime.time().time()},
		{"objects", std::move(roots)}};
	const std::string path = Resolve(command.argument);
	std::ofstream file(path, std::ios::trunc);
	file << document.dump(2) << '\n';
	// A stream that failed to open stays in its failed state, so this one check covers that case
	// as well.
	if (!file)
		return Failure(command, "cannot write " + path);
	return Outcome::Next;
}

ScriptDriver::Outcome ScriptDriver::RunScreenshot(const Command& command)
{
	const std::string path = Resolve(command.argument);
	// A missing picture gives a warning but does not fail the script, so the same script also runs
	// without a renderer.
	if (!_screenshot)
		Log::Warning("Script: no renderer, screenshot " + path + " skipped");
	else if (!_screenshot(path))
		Log::Warning("Script: screenshot " + path + " was not written");
	return Outcome::Next;
}

ScriptDriver::Outcome ScriptDriver::Failure(const Command& command, const std::string& message)
{
	Fail(command.line, command.verb + ": " + message);
	return Outcome::Fail;
}

bool ScriptDriver::Fail(int line, const std::string& message)
{
	_error = line > 0 ? "Script line " + std::to_string(line) + ": " + message : "Script: " + message;
	_failed = true;
	Log::Error(_error);
	return false;
}

std::string ScriptDriver::Resolve(const std::string& path) const
{
	// Relative paths go below the output directory: "a.json" with "out" becomes "out/a.json".
	// Absolute ones are taken as they are.
	if (_outputDirectory.empty() || std::filesystem::path(path).is_absolute())
		return path;
	return (std::filesystem::path(_outputDirectory) / path).string();
}

GameObject* ScriptDriver::TryFindObject(const Runtime& runtime, std::string_view pathOrName)
{
	// Order of preference: active path match, inactive path match, active name match, inactive
	// name match, with the first object found winning within a group. An active path match can
	// return at once because nothing ranks above it. Inactive objects are kept as candidates so
	// that expect-active can check for false.
	GameObject* inactivePath = nullptr;
	GameObject* activeName = nullptr;
	GameObject* inactiveName = nullptr;
	for (const auto& object : runtime.objects()) {
		if (object->IsDestroying())
			continue;
		const bool active = object->activeInHierarchy();
		if (object->Path() == pathOrName) {
			if (active)
				return object.get();
			inactivePath = inactivePath != nullptr ? inactivePath : object.get();
		} else if (object->name() == pathOrName) {
			GameObject*& slot = active ? activeName : inactiveName;
			slot = slot != nullptr ? slot : object.get();
		}
	}
	if (inactivePath != nullptr)
		return inactivePath;
	return activeName != nullptr ? activeName : inactiveName;
}

}
