#include "engine/PreferenceStore.h"

#include "engine/Clock.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <pwd.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* AppFolderName = "farm-shuttle";

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// Keys and values must survive the trip through JSON, which only carries valid UTF-8.
bool IsStorableText(const std::string& text)
{
	try {
		static_cast<void>(nlohmann::json(text).dump());
		return true;
	} catch (const nlohmann::json::exception&) {
		return false;
	}
}

bool WriteAll(int fd, const std::string& text)
{
	std::size_t written = 0;
	while (written < text.size()) {
		const ssize_t count = ::write(fd, text.data() + written, text.size() - written);
		if (count < 0 && errno == EINTR)
			continue;
		if (count <= 0)
			return false;
		written += static_cast<std::size_t>(count);
	}
	return true;
}

// The rename is only durable once the folder entry itself reaches the disk; best effort.
void SyncFolder(const fs::path& folder)
{
	const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
	if (fd < 0)
		return;
	::fsync(fd);
	::close(fd);
}

// Writes text to a fresh temporary file beside target, syncs it and renames it over target, so a crash leaves
// either the old file or the new one, never half of one. Returns the failure, or an empty text on success.
std::string WriteAtomically(const fs::path& target, const std::string& text)
{
	std::string pattern = (target.parent_path() / (target.filename().string() + ".tmp-XXXXXX")).string();
	std::vector<char> name(pattern.begin(), pattern.end());
	name.push_back('\0');
	const int fd = ::mkstemp(name.data());
	if (fd < 0)
		return std::string("cannot create a temporary file: ") + std::strerror(errno);
	const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
	const int writeError = errno;
	const bool closed = ::close(fd) == 0;
	if (!written || !closed) {
		::unlink(name.data());
		return std::string("cannot write the temporary file: ") + std::strerror(written ? errno : writeError);
	}
	if (::rename(name.data(), target.c_str()) != 0) {
		const int renameError = errno;
		::unlink(name.data());
		return std::string("cannot replace the file: ") + std::strerror(renameError);
	}
	SyncFolder(target.parent_path());
	return {};
}

struct FileStamp {
	std::uint64_t inode = 0;
	std::uint64_t size = 0;
	std::int64_t modifiedNanoseconds = 0;
};

std::optional<FileStamp> StampOf(const fs::path& path)
{
	struct stat info {};
	if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
		return std::nullopt;
	return FileStamp{static_cast<std::uint64_t>(info.st_ino), static_cast<std::uint64_t>(info.st_size),
		static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

// Reads the whole file, or returns nothing when it cannot be read.
std::optional<std::string> ReadFile(const fs::path& path)
{
	std::ifstream in(path, std::ios::binary);
	if (!in)
		return std::nullopt;
	std::ostringstream text;
	text << in.rdbuf();
	if (in.bad())
		return std::nullopt;
	return text.str();
}

struct ParsedDocument {
	/// What makes the whole file unreadable, or empty.
	std::string problem;
	/// Keys whose value is not text, each with what it holds instead.
	std::vector<std::string> droppedKeys;
};

// Fills values from the document text. Every error of the JSON library (bad syntax, a number beyond a
// double's range, bad UTF-8) makes the file unreadable; one value that is not text only drops its key.
ParsedDocument ParseDocument(const std::string& text, std::map<std::string, std::string>& values)
{
	ParsedDocument parsed;
	nlohmann::json document;
	try {
		document = nlohmann::json::parse(text);
	} catch (const nlohmann::json::exception& error) {
		parsed.problem = std::string("not valid JSON: ") + error.what();
		return parsed;
	}
	if (!document.is_object()) {
		parsed.problem = std::string("not a JSON object but ") + document.type_name();
		return parsed;
	}
	for (const auto& [key, value] : document.items()) {
		if (value.is_string())
			values[key] = value.get<std::string>();
		else
			parsed.droppedKeys.push_back(nlohmann::json(key).dump() + " (" + value.type_name() + ")");
	}
	return parsed;
}

// Temporary files of saves cut short by a crash or a kill; older than this they belong to no save still running.
constexpr auto StaleTemporaryAge = std::chrono::minutes(1);

// Removes the temporaries that interrupted saves of this file left beside it.
void SweepStaleTemporaries(const fs::path& target)
{
	const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
	const std::string prefix = target.filename().string() + ".tmp-";
	std::error_code error;
	fs::directory_iterator entries(folder, error);
	if (error)
		return;
	const auto now = fs::file_time_type::clock::now();
	for (const fs::directory_entry& entry : entries) {
		const std::string name = entry.path().filename().string();
		if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
			continue;
		std::error_code ignored;
		if (!entry.is_regular_file(ignored) || now - entry.last_write_time(ignored) < StaleTemporaryAge)
			continue;
		if (fs::remove(entry.path(), ignored))
			Log::Info("Removed " + Quoted(entry.path()) + ", left by a save that was cut short.");
	}
}

}

PreferenceStore::PreferenceStore(fs::path filePath, const Clock* clock) : _filePath(std::move(filePath)), _clock(clock) {}

void PreferenceStore::RememberOnDisk(std::string text)
{
	const std::optional<FileStamp> stamp = StampOf(_filePath);
	if (!stamp || stamp->size != text.size()) {
		_onDisk = OnDisk{};
		return;
	}
	_onDisk = OnDisk{std::move(text), stamp->inode, stamp->size, stamp->modifiedNanoseconds, true};
}

bool PreferenceStore::FileStillHolds(const std::string& text) const
{
	if (!_onDisk.known || _onDisk.text != text)
		return false;
	const std::optional<FileStamp> stamp = StampOf(_filePath);
	return stamp && stamp->inode == _onDisk.inode && stamp->size == _onDisk.size &&
		stamp->modifiedNanoseconds == _onDisk.modifiedNanoseconds;
}

bool PreferenceStore::Load()
{
	_values.clear();
	_onDisk = OnDisk{};
	_damagedFileInPlace = false;
	if (_filePath.empty())
		return true;
	std::error_code error;
	const fs::file_status status = fs::status(_filePath, error);
	if (status.type() == fs::file_type::not_found)
		return true;
	if (error) {
		Log::Error("Preference file " + Quoted(_filePath) + " cannot be checked (" + error.message() +
			"); starting with no preferences and not saving over it.");
		_damagedFileInPlace = true;
		return false;
	}
	SweepStaleTemporaries(_filePath);
	if (!fs::is_regular_file(status))
		return MoveAside("not a regular file");
	const auto text = ReadFile(_filePath);
	if (!text)
		return MoveAside("cannot be read");
	std::map<std::string, std::string> values;
	const ParsedDocument parsed = ParseDocument(*text, values);
	if (!parsed.problem.empty())
		return MoveAside(parsed.problem);
	if (!parsed.droppedKeys.empty())
		KeepCopyOfDroppedKeys(parsed.droppedKeys);
	else
		RememberOnDisk(*text);
	_values = std::move(values);
	return true;
}

void PreferenceStore::KeepCopyOfDroppedKeys(const std::vector<std::string>& droppedKeys)
{
	std::string keys;
	for (const std::string& key : droppedKeys)
		keys += (keys.empty() ? "" : ", ") + key;
	// The next save leaves the dropped keys out, so the file as it was is kept beside it first.
	const fs::path copy = FreeAsideName();
	std::error_code error;
	fs::copy_file(_filePath, copy, error);
	const std::string kept =
		error ? " (no copy could be kept: " + error.message() + ")" : "; the file as it was is kept as " + Quoted(copy);
	Log::Error("Preference file " + Quoted(_filePath) + ": the value of " + keys +
		" is not text; dropped that key and kept the others" + kept + ".");
}

fs::path PreferenceStore::FreeAsideName() const
{
	const std::string base = _filePath.string() + ".broken-" + BrokenSuffix();
	fs::path aside = base;
	std::error_code error;
	// A file set aside earlier in the same second must not be replaced.
	for (int copy = 2; fs::exists(fs::symlink_status(aside, error)); ++copy)
		aside = base + "-" + std::to_string(copy);
	return aside;
}

bool PreferenceStore::MoveAside(const std::string& problem)
{
	const fs::path aside = FreeAsideName();
	std::error_code error;
	fs::rename(_filePath, aside, error);
	if (error) {
		Log::Error("Preference file " + Quoted(_filePath) + " is damaged (" + problem + ") and could not be moved to " +
			Quoted(aside) + " (" + error.message() + "); starting with no preferences and not saving over it.");
		_damagedFileInPlace = true;
		return false;
	}
	Log::Error("Preference file " + Quoted(_filePath) + " is damaged (" + problem + "); kept it as " + Quoted(aside) +
		" and started with no preferences.");
	return false;
}

std::string PreferenceStore::BrokenSuffix() const
{
	using namespace std::chrono;
	const auto now = floor<seconds>(_clock != nullptr ? _clock->UtcNow() : system_clock::now());
	const auto day = floor<days>(now);
	const year_month_day date{day};
	const hh_mm_ss<seconds> time{now - day};
	char text[32];
	std::snprintf(text, sizeof text, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(date.year()),
		static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
		static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
	return text;
}

bool PreferenceStore::Save()
{
	if (_filePath.empty())
		return true;
	if (_damagedFileInPlace) {
		Log::Error("Preferences not saved: " + Quoted(_filePath) + " holds damaged data that could not be moved aside.");
		return false;
	}
	if (const fs::path folder = _filePath.parent_path(); !folder.empty()) {
		std::error_code error;
		fs::create_directories(folder, error);
		if (error) {
			Log::Error("Preferences not saved: cannot create the folder " + Quoted(folder) + " (" + error.message() + ").");
			return false;
		}
	}
	std::string text = nlohmann::json(_values).dump(1, '\t') + "\n";
	// The file already holds exactly this and nobody replaced it since: it is as durable as a new write.
	if (FileStillHolds(text))
		return true;
	++_fileWrites;
	const std::string failure = WriteAtomically(_filePath, text);
	if (!failure.empty()) {
		_onDisk = OnDisk{};
		Log::Error("Preferences not saved to " + Quoted(_filePath) + ": " + failure + ".");
		return false;
	}
	RememberOnDisk(std::move(text));
	return true;
}

bool PreferenceStore::HasKey(const std::string& key) const { return _values.contains(key); }

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const
{
	const auto found = _values.find(key);
	return found != _values.end() ? found->second : fallback;
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const
{
	const auto found = _values.find(key);
	if (found == _values.end())
		return fallback;
	const std::string& text = found->second;
	int value = 0;
	const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
	return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const
{
	const auto found = _values.find(key);
	if (found == _values.end())
		return fallback;
	const std::string& text = found->second;
	float value = 0.0F;
	const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
	return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value)
{
	if (!IsStorableText(key) || !IsStorableText(value)) {
		Log::Error("Preference not set: key " +
			nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
			" or its value is not valid UTF-8 text.");
		return;
	}
	_values[key] = value;
}

void PreferenceStore::SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }

void PreferenceStore::SetFloat(const std::string& key, float value)
{
	char text[32];
	const auto result = std::to_chars(text, text + sizeof text, value);
	SetString(key, std::string(text, result.ptr));
}

void PreferenceStore::DeleteKey(const std::string& key) { _values.erase(key); }

void PreferenceStore::DeleteAll() { _values.clear(); }

fs::path PreferenceStore::DefaultDataDir()
{
	// A relative XDG_DATA_HOME is invalid by the XDG rules and must be ignored.
	if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && fs::path(dataHome).is_absolute())
		return fs::path(dataHome) / AppFolderName;
	if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
		return fs::path(home) / ".local" / "share" / AppFolderName;
	if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr && *user->pw_dir != '\0')
		return fs::path(user->pw_dir) / ".local" / "share" / AppFolderName;
	Log::Warning("No home folder is known; keeping preferences in the working folder.");
	return fs::path(AppFolderName);
}

}
