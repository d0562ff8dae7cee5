/*
 * Finds the running program's folder through the Linux link /proc/self/exe, or gives an empty path
 * when the link cannot be read.
 */
#include "engine/ExecutableFolder.h"

#include <system_error>

namespace engine {

std::filesystem::path ExecutableFolder()
{
	std::error_code failure;
	const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failure);
	if (failure || self.empty())
		return {};
	return self.parent_path();
}

}
