/*
 * Renames a file to its name plus ".1" when the next write would take it past a size limit.
 */
#include "engine/FileRollover.h"

namespace engine {

namespace fs = std::filesystem;

bool FileRollover::RollOverIfFull(const fs::path& path, std::uintmax_t incomingBytes, std::uintmax_t maxBytes)
{
	std::error_code error;
	const std::uintmax_t size = fs::file_size(path, error);
	// With a limit of 100 and 90 bytes present, 10 more still fit and 11 roll over. A missing or
	// empty file stays, however large the write.
	if (error || size == 0 || size + incomingBytes <= maxBytes)
		return false;
	fs::rename(path, PreviousPath(path), error);
	return !error;
}

fs::path FileRollover::PreviousPath(const fs::path& path) { return fs::path(path.string() + ".1"); }

}
