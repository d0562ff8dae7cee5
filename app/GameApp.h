#pragma once
#include "app/AppOptions.h"

namespace Kestrane::App {

/// Boots the game with the given options and runs it until it quits; returns the exit code.
int RunGame(const AppOptions& options);

}
