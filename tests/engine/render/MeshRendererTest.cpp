/*
 * Checks what a renderer resolves to when a shared material, its own material copy and a property
 * block compete, and which objects the render model lists for drawing. It also covers the fade of
 * decal shadows and how textures are painted or loaded. Renderers made by the fixture start on one
 * shared material, so an edit can be seen either to stay with one renderer or to spread to the
 * rest.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RenderModel.h"
#include "engine/Runtime.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/Material.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace {

using engine::Color;
using engine::Material;
using engine::MaterialPropertyBlock;
using engine::MeshRenderer;
using engine::Texture;
using engine::Vector2;

class MeshRendererTest : public ::testing::Test {
protected:
	MeshRenderer& AddRenderer(const std::string& name)
	{
		return runtime.CreateGameObject(name).AddComponent<MeshRenderer>(engine::MeshLibrary::Box(), shared);
	}

	engine::Runtime runtime;
	// The colour has distinct channels and is not white, so a fallback to the material cannot be
	// mistaken for a default or for an override.
	std::shared_ptr<Material> shared = std::make_shared<Material>(Color{0.2F, 0.4F, 0.6F, 1}, Texture::Solid(Color::White()));
};

// A block sits on top of the material without writing to it: the neighbour and the shared material
// must read as before while the block is set.
TEST_F(MeshRendererTest, PropertyBlockOverridesOneRendererAndClearingItRestoresTheMaterial)
{
	MeshRenderer& place = AddRenderer("Place");
	MeshRenderer& neighbour = AddRenderer("Neighbour");
	const auto locked = Texture::Solid(Color::Black());
	MaterialPropertyBlock block;
	block.SetColor(Color{1, 0, 0, 1});
	block.SetTexture(Material::AlbedoMap, locked);
	block.SetTextureOffset(Material::DetailMap, Vector2{0.25F, 0});
	place.SetPropertyBlock(block);

	EXPECT_EQ(place.ResolvedColor(), (Color{1, 0, 0, 1}));
	EXPECT_EQ(place.ResolvedTexture(Material::AlbedoMap), locked);
	EXPECT_EQ(place.ResolvedTextureOffset(Material::DetailMap), (Vector2{0.25F, 0}));
	EXPECT_EQ(neighbour.ResolvedColor(), shared->color());
	EXPECT_EQ(neighbour.ResolvedTexture(Material::AlbedoMap), shared->TryGetTexture(Material::AlbedoMap));
	EXPECT_EQ(shared->color(), (Color{0.2F, 0.4F, 0.6F, 1}));

	// Setting an empty block counts as removing it, so every lookup falls through to the material
	// again.
	place.SetPropertyBlock(MaterialPropertyBlock{});
	EXPECT_FALSE(place.HasPropertyBlock());
	EXPECT_EQ(place.ResolvedColor(), shared->color());
	EXPECT_EQ(place.ResolvedTexture(Material::AlbedoMap), shared->TryGetTexture(Material::AlbedoMap));
	EXPECT_EQ(place.ResolvedTextureOffset(Material::DetailMap), (Vector2{0, 0}));
}

TEST_F(MeshRendererTest, OwnMaterialIsACopySoEditsStayLocalWhileSharedEditsReachEveryone)
{
	MeshRenderer& belt = AddRenderer("Belt");
	MeshRenderer& other = AddRenderer("Other");
	// The first call to material() gives this renderer its own copy. From then on it no longer
	// follows the shared one.
	belt.material().SetTextureOffset(Material::DetailMap, Vector2{0.5F, 0});
	belt.material().SetColor(Color::Black());
	EXPECT_EQ(belt.ResolvedTextureOffset(Material::DetailMap), (Vector2{0.5F, 0}));
	EXPECT_EQ(other.ResolvedTextureOffset(Material::DetailMap), (Vector2{0, 0}));
	// If each call copied the shared material again, the offset set above would have been lost
	// when the colour was set.
	EXPECT_EQ(&belt.material(), &belt.material()) << "the copy is made once";

	// Edited after the copy was made: the other renderer still reads the shared material and turns
	// green, while the belt stays black.
	shared->SetColor(Color{0, 1, 0, 1});
	EXPECT_EQ(other.ResolvedColor(), (Color{0, 1, 0, 1}));
	EXPECT_EQ(belt.ResolvedColor(), Color::Black());
}

TEST_F(MeshRendererTest, RenderModelListsOnlyWhatIsEnabledActiveAndAlive)
{
	MeshRenderer& hidden = AddRenderer("Hidden");
	MeshRenderer& inactive = AddRenderer("Inactive");
	MeshRenderer& destroyed = AddRenderer("Destroyed");
	MeshRenderer& shown = AddRenderer("Shown");
	auto& shadow = runtime.CreateGameObject("Shadow").AddComponent<engine::DecalProjector>();
	// Three ways out of the list: the component disabled, its object inactive, or its object
	// destroyed. The frame run afterwards lets the destruction take effect before the lists are
	// read.
	hidden.SetEnabled(false);
	inactive.gameObject().SetActive(false);
	runtime.Destroy(destroyed.gameObject());
	runtime.Frame(1.0F / 60.0F);

	EXPECT_EQ(runtime.render().MeshRenderers(), std::vector<MeshRenderer*>{&shown});
	EXPECT_EQ(runtime.render().Decals(), std::vector<engine::DecalProjector*>{&shadow});

	hidden.SetEnabled(true);
	inactive.gameObject().SetActive(true);
	// Renderers that come back join at the end, in the order they returned, although both were
	// created before the shown one. Code that reads the list cannot take it for creation order.
	EXPECT_EQ(runtime.render().MeshRenderers(), (std::vector<MeshRenderer*>{&shown, &hidden, &inactive}));
}

TEST_F(MeshRendererTest, ShadowFadeIsClampedAndScalesItsAlpha)
{
	auto& shadow = runtime.CreateGameObject("Shadow").AddComponent<engine::DecalProjector>();
	shadow.SetColor(Color{0, 0, 0, 0.5F});
	struct Case {
		float fade;
		float expected;
	};
	// Inside 0 to 1 the factor is kept. -2 becomes 0 and 7 becomes 1, so the drawn alpha is 0.25,
	// 0 and 0.5 in turn.
	for (const Case& c : {Case{0.5F, 0.5F}, Case{-2.0F, 0.0F}, Case{7.0F, 1.0F}}) {
		SCOPED_TRACE(c.fade);
		shadow.SetFadeFactor(c.fade);
		EXPECT_FLOAT_EQ(shadow.fadeFactor(), c.expected);
		EXPECT_FLOAT_EQ(shadow.DrawnAlpha(), 0.5F * c.expected);
	}
	// The last case left the factor at 1, so the shadow is visible here until it is set to 0.
	EXPECT_TRUE(shadow.isVisible());
	shadow.SetFadeFactor(0.0F);
	EXPECT_FALSE(shadow.isVisible()) << "a fully faded shadow is not drawn";
}

TEST(Texture, LoadsPngPixelsTopRowFirst)
{
	// A 2 x 1 RGBA image: opaque red, then half-transparent green.
	const std::uint8_t png[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
		0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xF4, 0x22, 0x7F, 0x8A, 0x00,
		0x00, 0x00, 0x0F, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x1F, 0x08, 0x1B, 0x00, 0x10,
		0x79, 0x03, 0x7E, 0x7D, 0x63, 0xCE, 0xD7, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
	const auto path = std::filesystem::temp_directory_path() / "farm_shuttle_texture_test.png";
	// The stream is a temporary, destroyed at the end of this statement. That flushes and closes
	// the file before it is read back.
	std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);
	const auto texture = Texture::LoadPng(path.string());
	// Removed before the assertions, so a failed load does not leave the file behind.
	std::filesystem::remove(path);
	ASSERT_NE(texture, nullptr);
	EXPECT_EQ(texture->width(), 2);
	EXPECT_EQ(texture->height(), 1);
	EXPECT_EQ(texture->PixelAt(0, 0), (Color{1, 0, 0, 1}));
	// Alpha is stored in eight bits, so half-transparent is 128 / 255, about 0.502, and not
	// exactly 0.5.
	EXPECT_EQ(texture->PixelAt(1, 0), (Color{0, 1, 0, 128 / 255.0F}));
}

TEST(Texture, ProceduralPaintSamplesPixelCentresAndMissingPngReportsTheFile)
{
	// Squares are 2 pixels wide: (0, 0) is white, (2, 0) lies one square across and is black, and
	// (2, 2) lies one across and one down and is white again.
	const auto checker = Texture::Checker(4, 2, Color::White(), Color::Black());
	EXPECT_EQ(checker->PixelAt(0, 0), Color::White());
	EXPECT_EQ(checker->PixelAt(2, 0), Color::Black());
	EXPECT_EQ(checker->PixelAt(2, 2), Color::White());
	EXPECT_NE(checker->id(), Texture::Solid(Color::White())->id());

	// The capture must exist before the load, or the error would be logged with nothing listening.
	engine::LogCapture log;
	EXPECT_EQ(Texture::LoadPng("/nonexistent/icon.png"), nullptr);
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "/nonexistent/icon.png"));
}

}
