/*
 * Decides from environment variables alone whether a window is worth trying; one set to an empty
 * string counts as unset.
 */
#include "app/DisplayCheck.h"

#include <cstdlib>

namespace Kestrane::App {

namespace {

bool IsSet(const char* name)
{
	const char* value = std::getenv(name);
	return value != nullptr && *value != '\0';
}

}

std::optional<std::string> MissingDisplayReason()
{
	if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("SDL_VIDEODRIVER"))
		return std::nullopt;
	return std::string("No display (DISPLAY and WAYLAND_DISPLAY are not set)");
}

}
