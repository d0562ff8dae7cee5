#include "engine/ScriptDriver.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {
namespace {

std::string ReadManual()
{
	std::ifstream file(std::filesystem::path(FARM_SOURCE_DIR) / "docs" / "scripts.md");
	std::stringstream text;
	text << file.rdbuf();
	return text.str();
}

// The manual `--help` points to describes every command the script reader accepts, each under its own
// heading, so a new command cannot ship undocumented.
TEST(ScriptManual, DescribesEveryCommandTheReaderAccepts)
{
	const std::string manual = ReadManual();
	ASSERT_FALSE(manual.empty()) << "docs/scripts.md is missing or empty";
	for (const std::string_view verb : ScriptDriver::Verbs()) {
		SCOPED_TRACE(std::string(verb));
		EXPECT_NE(manual.find("### `" + std::string(verb)), std::string::npos) << "no heading for the command";
	}
}

// The list the manual is checked against is the reader's own gate: every listed command reads (with a
// fitting argument), and a word outside the list is refused.
TEST(ScriptManual, TheCommandListIsWhatTheReaderAccepts)
{
	LogCapture log;
	for (const std::string_view verb : ScriptDriver::Verbs()) {
		SCOPED_TRACE(std::string(verb));
		const std::string word(verb);
		const std::string argument = word == "quit"                                   ? ""
			: word == "wait" || word == "frames"                                      ? " 1"
			: word == "expect-active"                                                 ? " Label true"
			: word == "expect-text"                                                   ? " Label Hello"
																					  : " Label";
		ScriptDriver driver;
		EXPECT_TRUE(driver.LoadText(word + argument)) << driver.lastError();
	}
	ScriptDriver driver;
	EXPECT_FALSE(driver.LoadText("press Label"));
	EXPECT_NE(driver.lastError().find("unknown command 'press'"), std::string::npos) << driver.lastError();
}

}
}
