#pragma once
#include <optional>
#include <string>

namespace Kestrane::App {

/// Why a window cannot be shown here, or nothing when it can be tried: without DISPLAY or WAYLAND_DISPLAY a
/// window would open on no screen at all (or on an invisible fallback). A chosen SDL_VIDEODRIVER is trusted.
[[nodiscard]] std::optional<std::string> MissingDisplayReason();

}
