/*
 * Writes small SVG drawings to temporary files, then checks that rasterising scales them to the
 * asked pixel size, that the drawing's own size is reported, and that a missing or cut-off file
 * gives an empty result and an error naming its path.
 */
#include "engine/render/VectorImage.h"

#include "engine/Log.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// A red square on the left half of a 20 x 10 drawing, the right half left transparent.
const char* HalfRed = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">
  <rect x="0" y="0" width="10" height="10" fill="#FF0000"/>
</svg>)";

std::string WriteFile(const std::string& name, const std::string& text)
{
	// The process id keeps test runs that overlap in time from overwriting one another's files.
	const auto path = std::filesystem::temp_directory_path() / ("vector-image-" + std::to_string(::getpid()) + "-" + name);
	// The stream is a temporary, so it is flushed and closed at the end of this statement, before
	// a test opens the path.
	std::ofstream(path) << text;
	return path.string();
}

TEST(VectorImage, RasterisesAtTheAskedSizeWithStraightColours)
{
	const std::string path = WriteFile("half.svg", HalfRed);
	const auto texture = engine::VectorImage::Rasterise(path, 40, 20);
	ASSERT_NE(nullptr, texture);
	EXPECT_EQ(40, texture->width());
	EXPECT_EQ(20, texture->height());
	// At 40 x 20 the drawing is doubled, so red covers x 0 to 19 and x = 35 falls in the
	// transparent half.
	const engine::Color inside = texture->PixelAt(5, 10);
	EXPECT_FLOAT_EQ(1.0F, inside.r);
	EXPECT_FLOAT_EQ(0.0F, inside.g);
	EXPECT_FLOAT_EQ(1.0F, inside.a);
	EXPECT_FLOAT_EQ(0.0F, texture->PixelAt(35, 10).a);
	std::filesystem::remove(path);
}

TEST(VectorImage, SizeIsTheDrawingsOwn)
{
	const std::string path = WriteFile("size.svg", HalfRed);
	const auto size = engine::VectorImage::Size(path);
	ASSERT_TRUE(size.has_value());
	EXPECT_FLOAT_EQ(20.0F, size->x);
	EXPECT_FLOAT_EQ(10.0F, size->y);
	std::filesystem::remove(path);
}

TEST(VectorImage, UnreadableFilesLogTheirNameAndGiveNothing)
{
	// The text stops inside the rect tag: the file exists but cannot be parsed.
	const std::string broken = WriteFile("broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect");
	struct Case {
		std::string path;
	} cases[] = {{"/nonexistent/picture.svg"}, {broken}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.path);
		engine::LogCapture log;
		EXPECT_EQ(nullptr, engine::VectorImage::Rasterise(c.path, 16, 16));
		EXPECT_FALSE(engine::VectorImage::Size(c.path).has_value());
		EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.path));
	}
	std::filesystem::remove(broken);
}

}
