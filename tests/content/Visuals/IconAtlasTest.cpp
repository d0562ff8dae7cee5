/*
 * Checks the game's vector icons from file to atlas. The pictures in the sprites folder are drawn
 * one by one and measured for size and coverage, then packed into a sprite library in which every
 * name used by code, quests and the loading curtain has to be found. Further tests read pixels at
 * a known icon's region, count the errors logged for a missing folder and write the contact sheet
 * to a temporary file.
 */
#include "content/Visuals/IconAtlas.h"

#include "content/GameContent.h"
#include "content/Popups/PopupTemplates.h"
#include "content/Visuals/IconNames.h"
#include "content/Visuals/IconSheet.h"
#include "framework/Data/ConfigRecordJson.h"
#include "framework/Data/GameConfigs.h"
#include "framework/Data/Quest/QuestGroupData.h"
#include "framework/Infrastracture/LoadingCurtainDisplayData.h"

#include "engine/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/render/VectorImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

using namespace Kestrane::Content;

const std::string Sprites = Visuals::SpritesDir(AssetsDir());

// Share of pixels that are not fully transparent.
float Coverage(const engine::Texture& texture)
{
	int covered = 0;
	// Pixels are four bytes with alpha last, so the walk starts at 3 and steps by 4. A 2x2 picture
	// has alphas at 3, 7, 11 and 15; if one of them is above zero the share is 0.25.
	for (std::size_t i = 3; i < texture.pixels().size(); i += 4)
		covered += texture.pixels()[i] > 0 ? 1 : 0;
	return static_cast<float>(covered) / static_cast<float>(texture.width() * texture.height());
}

TEST(IconAtlas, EveryShippedPictureDrawsAtItsOwnSizeAndIsNotEmpty)
{
	const auto icons = Visuals::ListIconFiles(Sprites);
	// Without a lower bound an empty or wrong folder would skip the loop and the test would pass
	// having checked nothing.
	ASSERT_GE(icons.size(), 50U);
	for (const Visuals::IconFile& icon : icons) {
		SCOPED_TRACE(icon.name);
		const auto own = engine::VectorImage::Size(icon.path);
		ASSERT_TRUE(own.has_value());
		const Visuals::IconPixels pixels = Visuals::PixelSizeOf(icon, 0.5F);
		// Halves round away from zero: a picture 101 wide at scale 0.5 gives 50.5 and so 51
		// pixels.
		EXPECT_EQ(static_cast<int>(std::lround(own->x * 0.5F)), pixels.width);
		const auto texture = engine::VectorImage::Rasterise(icon.path, pixels.width, pixels.height);
		ASSERT_NE(nullptr, texture);
		EXPECT_EQ(pixels.width, texture->width());
		EXPECT_EQ(pixels.height, texture->height());
		EXPECT_GT(Coverage(*texture), 0.25F);
	}
}

// Every picture a Part or a data file names is there: a missing one would be drawn as a plain rectangle.
TEST(IconAtlas, HoldsEveryPictureTheGameNames)
{
	engine::SpriteLibrary library;
	Visuals::AddIconAtlas(library, Sprites);
	std::vector<std::string> names{Icons::Star, Icons::Heart, Icons::Coin, Icons::Close, Icons::Lock, Icons::Plus, Icons::Tick,
		Icons::Gear, Icons::SoundOn, Icons::SoundOff, Icons::VibrationOn, Icons::VibrationOff, Icons::PointingHand,
		Icons::EmotionHappy, Icons::EmotionSad, Icons::EmotionCrying, Icons::EmotionLove, Icons::FeatureBox,
		Icons::FeatureBarn, Icons::FeatureConveyor, Icons::BoosterStepBack, Icons::BoosterExtraPlace,
		Icons::BoosterFlyingSaucer, InfoTipIcon, InfoWarningIcon, InfoImportantIcon};
	// Every pairing of kind and variant has its own icon name, so a new kind or variant is covered
	// here without an edit.
	for (int kind = 0; kind < Visuals::AnimalKindCount; ++kind)
		for (int variant = 0; variant < Visuals::AnimalVariantCount; ++variant)
			names.push_back(Icons::Identity(static_cast<Visuals::AnimalKind>(kind), static_cast<Visuals::AnimalVariant>(variant)));
	Kestrane::Data::Quest::QuestGroupData quests;
	ASSERT_TRUE(Kestrane::Data::ConfigRecordJson::LoadGroupFile(
		quests, std::filesystem::path(AssetsDir()) / "config" / Kestrane::Data::GameConfigs::QuestsFile));
	// The fixed count catches a file that loads but loses records, whose icons would otherwise go
	// unchecked. It has to change along with the quest file.
	ASSERT_EQ(12U, quests.size());
	for (const auto& quest : quests.records())
		names.push_back(quest->Icon.name);
	// The built-in picture stands when the file cannot be read; the file's own replace it.
	Kestrane::Infastructure::LoadingCurtainDisplayData curtain;
	for (const auto& icon : curtain.Icons())
		names.push_back(icon.name);
	ASSERT_TRUE(curtain.LoadFile(AssetsDir() + "/config/LoadingCurtainDisplayData.json"));
	for (const auto& icon : curtain.Icons())
		names.push_back(icon.name);

	// Several quests or curtain entries may name the same picture; the set looks each name up
	// once.
	const std::set<std::string> distinct(names.begin(), names.end());
	std::set<std::shared_ptr<const engine::Texture>> textures;
	for (const std::string& name : distinct) {
		SCOPED_TRACE(name);
		const engine::SpriteImage* image = library.TryGet(name);
		ASSERT_NE(nullptr, image);
		// The set keeps distinct texture pointers, so icons sharing one atlas leave a single entry
		// however many names were looked up.
		textures.insert(image->texture);
	}
	EXPECT_EQ(1U, textures.size()) << "every picture comes from the one atlas";
}

TEST(IconAtlas, AKnownIconSitsAtItsRegion)
{
	engine::SpriteLibrary library;
	Visuals::AddIconAtlas(library, Sprites);
	const engine::SpriteImage* star = library.TryGet(Icons::Star);
	ASSERT_NE(nullptr, star);
	// The star's middle is its warm yellow; its corners are clear.
	const engine::Color middle = star->texture->PixelAt(star->regionX + star->width() / 2, star->regionY + star->height() / 2 + 4);
	EXPECT_GT(middle.r, 0.9F);
	EXPECT_GT(middle.g, 0.7F);
	EXPECT_LT(middle.b, 0.6F);
	EXPECT_EQ(0.0F, star->texture->PixelAt(star->regionX + 1, star->regionY + 1).a);
}

TEST(IconAtlas, AMissingFolderIsNamedOnce)
{
	// The capture comes first so that it is already listening when adding the atlas logs its
	// error.
	engine::LogCapture log;
	engine::SpriteLibrary library;
	Visuals::AddIconAtlas(library, "/nonexistent/sprites");
	EXPECT_EQ(nullptr, library.TryGet(Icons::Star));
	// A second failed lookup must not log again; the count below stays at one.
	EXPECT_EQ(nullptr, library.TryGet(Icons::Heart));
	EXPECT_EQ(1, log.Count(engine::LogLevel::Error));
	EXPECT_TRUE(log.Contains("/nonexistent/sprites"));
}

TEST(IconSheet, WritesOnePictureOfAllIcons)
{
	// The process id keeps test processes running side by side from writing to the same file.
	const auto path = std::filesystem::temp_directory_path() / ("icon-sheet-" + std::to_string(::getpid()) + ".png");
	ASSERT_TRUE(Visuals::WriteIconSheet(Sprites, path.string()));
	const auto sheet = engine::Texture::LoadPng(path.string());
	ASSERT_NE(nullptr, sheet);
	EXPECT_GT(sheet->width(), 1000);
	EXPECT_GT(sheet->height(), 1000);
	std::filesystem::remove(path);
}

}
