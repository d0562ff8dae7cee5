/*
 * Parses the command line, then prints the usage or runs the game; a bad option returns 2 with the
 * usage on stderr.
 */
#include "app/AppOptions.h"
#include "app/GameApp.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
	std::string error;
	const auto options = Kestrane::App::ParseOptions(argc, argv, error);
	if (!options) {
		std::fprintf(stderr, "farm-shuttle: %s\n%s", error.c_str(), Kestrane::App::UsageText());
		return 2;
	}
	if (options->help) {
		std::printf("%s", Kestrane::App::UsageText());
		return 0;
	}
	return Kestrane::App::RunGame(*options);
}
