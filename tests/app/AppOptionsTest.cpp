/*
 * Checks how command-line arguments become an AppOptions: large numbers arrive unchanged, while a
 * malformed value yields no options and an error text naming the option at fault. Both tests go
 * through one helper, which builds the argument array that ParseOptions reads and passes its
 * optional result back.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using Kestrane::App::AppOptions;
using Kestrane::App::ParseOptions;

std::optional<AppOptions> Parse(std::vector<std::string> args, std::string& error)
{
	// ParseOptions takes a main-style array, so a program name has to fill slot 0 ahead of the
	// options.
	args.insert(args.begin(), "farm-shuttle");
	std::vector<char*> argv;
	// The pointers lead into the strings of args, this function's own copy, so args must not grow
	// or shrink after this loop.
	for (std::string& arg : args)
		argv.push_back(arg.data());
	return ParseOptions(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(AppOptions, NumbersKeepTheirFullRange)
{
	std::string error;
	// 4294967296 is 2^32 and the seed is 2^64 - 1, the largest unsigned 64-bit value.
	const auto options = Parse({"--frames", "4294967296", "--seed", "18446744073709551615", "--window", "64x16384"}, error);
	ASSERT_TRUE(options) << error;
	EXPECT_EQ(options->frames, 4294967296LL) << "a frame count beyond 32 bits is neither wrapped nor cut";
	EXPECT_EQ(options->seed, 18446744073709551615ULL);
	EXPECT_EQ(options->windowWidth, 64);
	EXPECT_EQ(options->windowHeight, 16384);
	const auto limitless = Parse({"--frames", "2147483648"}, error);
	ASSERT_TRUE(limitless) << error;
	EXPECT_EQ(limitless->frames, 2147483648LL);
}

TEST(AppOptions, BadValuesAreRefusedWithTheirOption)
{
	const std::string folder = std::filesystem::temp_directory_path().string();
	struct Case {
		std::vector<std::string> args;
		const char* error;
	};
	// Several values lie one step past a limit: 9223372036854775808 is 2^63, too big for a signed
	// 64-bit count, and a width of 63 is one below the 64 accepted above.
	const Case cases[] = {
		{{"--frames", "-1"}, "--frames needs"},
		{{"--frames", "9223372036854775808"}, "--frames needs"},
		{{"--frames", "12abc"}, "--frames needs"},
		{{"--frames", " 5"}, "--frames needs"},
		{{"--frames"}, "--frames needs"},
		{{"--seed", "-1"}, "--seed needs"},
		{{"--seed", "18446744073709551616"}, "--seed needs"},
		{{"--seed", "0x10"}, "--seed needs"},
		{{"--window", "100x100junk"}, "--window needs"},
		{{"--window", "99999x99999"}, "--window needs"},
		{{"--window", "63x960"}, "--window needs"},
		{{"--window", "540"}, "--window needs"},
		{{"--window", "x960"}, "--window needs"},
		{{"--script", folder}, "is a folder"},
		{{"--consent", "maybe"}, "--consent needs"},
		{{"--sync-sheet", "sheet"}, "--sync-sheet needs"},
		{{"--fast"}, "unknown option --fast"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
		std::string error;
		EXPECT_FALSE(Parse(c.args, error));
		EXPECT_NE(error.find(c.error), std::string::npos) << error;
	}
}

}
