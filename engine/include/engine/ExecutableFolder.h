#pragma once
#include <filesystem>

namespace engine {

/// The folder that holds the running executable, with links resolved (so a link on the PATH still leads to
/// the real install), or an empty path when the system cannot tell.
[[nodiscard]] std::filesystem::path ExecutableFolder();

}
