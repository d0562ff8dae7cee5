#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Clock;

/// Key-value preferences kept in one JSON file (an object of string to string). Keys are arbitrary text;
/// numbers are stored as their text. Changes live in memory until Save.
class PreferenceStore final {
public:
	/// filePath is the JSON file (empty: a store kept in memory only); nothing is read until Load. The clock, when given, dates
	/// the name of a damaged file set aside and must outlive the store; without one the system clock is used.
	explicit PreferenceStore(std::filesystem::path filePath, const Clock* clock = nullptr);

	/// Replaces the keys in memory with the file's. A missing file gives an empty store. A file that cannot be
	/// read, is not JSON (any error of the JSON reader) or is not an object is renamed to
	/// "<name>.broken-<UTC time>", an error names it, and the store starts empty; returns false only then.
	/// A key whose value is not text is dropped alone, with an error naming it and a copy of the file kept
	/// under the same kind of name. Temporaries left beside the file by saves cut short are removed.
	bool Load();
	/// Writes every key atomically (temporary file in the same folder, fsync, rename over the file), creating the
	/// folder if needed. Returns false and logs an error when nothing was written. When the file still is the
	/// one this store last read or wrote and already holds this very text, it is left untouched (nothing to
	/// make durable) and Save returns true.
	bool Save();

	[[nodiscard]] bool HasKey(const std::string& key) const;
	[[nodiscard]] std::string GetString(const std::string& key, const std::string& fallback = "") const;
	/// The stored whole number, or fallback when the key is missing or its text is not a 32-bit integer.
	[[nodiscard]] int GetInt(const std::string& key, int fallback = 0) const;
	/// The stored number, or fallback when the key is missing or its text is not a number.
	[[nodiscard]] float GetFloat(const std::string& key, float fallback = 0.0F) const;

	/// Text that is not valid UTF-8 (in key or value) cannot be stored in the file: logged as an error, no effect.
	void SetString(const std::string& key, const std::string& value);
	void SetInt(const std::string& key, int value);
	/// Stored in the shortest text that reads back as the same float.
	void SetFloat(const std::string& key, float value);
	void DeleteKey(const std::string& key);
	void DeleteAll();

	[[nodiscard]] const std::filesystem::path& FilePath() const { return _filePath; }
	/// How many times this store has written its file (each an atomic replace with flushes to disk).
	[[nodiscard]] int fileWrites() const { return _fileWrites; }
	/// "$XDG_DATA_HOME/farm-shuttle", else "$HOME/.local/share/farm-shuttle".
	[[nodiscard]] static std::filesystem::path DefaultDataDir();

private:
	[[nodiscard]] bool MoveAside(const std::string& problem);
	void KeepCopyOfDroppedKeys(const std::vector<std::string>& droppedKeys);
	[[nodiscard]] std::filesystem::path FreeAsideName() const;
	[[nodiscard]] std::string BrokenSuffix() const;

	std::filesystem::path _filePath;
	const Clock* _clock = nullptr;
	// The file as this store last read or wrote it: its text and what identifies that version on disk (a
	// replace by anyone gives a new inode or time). Unknown until a load or save.
	struct OnDisk {
		std::string text;
		std::uint64_t inode = 0;
		std::uint64_t size = 0;
		std::int64_t modifiedNanoseconds = 0;
		bool known = false;
	};
	// Notes what the file holds now, having just read or written `text`.
	void RememberOnDisk(std::string text);
	[[nodiscard]] bool FileStillHolds(const std::string& text) const;

	std::map<std::string, std::string> _values;
	OnDisk _onDisk;
	int _fileWrites = 0;
	// Set when a damaged file could not be moved aside: saving would overwrite it, so Save refuses.
	bool _damagedFileInPlace = false;
};

}
