#pragma once
#include <cstdint>
#include <filesystem>

namespace engine {

/// Size limit of the files that only ever grow (the log, the local analytics record): when one is full it
/// becomes "<name>.1", replacing the one before, and a fresh file starts. At most two files of about the
/// limit each are kept.
class FileRollover final {
public:
	/// Bytes a file may reach before it is rolled over.
	static constexpr std::uintmax_t DefaultMaxBytes = 4U * 1024U * 1024U;

	/// Rolls the file over when appending incomingBytes would take it past maxBytes (a file that is empty or
	/// missing never rolls, so one long line still gets written). Returns whether it rolled; a rename that
	/// fails leaves the file growing rather than losing it.
	static bool RollOverIfFull(const std::filesystem::path& path, std::uintmax_t incomingBytes,
		std::uintmax_t maxBytes = DefaultMaxBytes);
	/// The name the previous file is kept under.
	[[nodiscard]] static std::filesystem::path PreviousPath(const std::filesystem::path& path);
};

}
