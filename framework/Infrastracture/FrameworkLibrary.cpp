// The framework library: the game's project-wide services.
