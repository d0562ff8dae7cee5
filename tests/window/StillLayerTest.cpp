#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UiSystem.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/Material.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "window/WindowSteps.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::Color;
using engine::Vector3;

// Steps between two places, one each frame, as an idling animal's body does: the view never repeats.
class Sway final : public engine::Component {
public:
	void Update() override
	{
		if (!swaying)
			return;
		left = !left;
		transform().SetPosition(home + Vector3{left ? -0.05F : 0.05F, 0, 0});
	}
	Vector3 home{};
	bool swaying = true;
	bool left = false;
};

// A view where a few things move every frame and the rest stands still, seen from above as a level is: the
// still part is copied from what was drawn of it before, with its depths under what moves, and must come out
// as drawing everything would. A post stands in front of a swaying box (its depths must hide the box), a
// second box sways over bare ground, and the still part changes under them step by step. See-through
// overlays lie over the view: one away from all that moves from the start, and later one over the box on
// bare ground, which must show through it.
class StillLayer : public testing::window::WindowSteps {
protected:
	void SetUp() override
	{
		WindowSteps::SetUp();
		if (IsSkipped())
			return;
		// Long enough for what stands still to count as still and be drawn into the layer.
		settleFrames = 14;
		engine::GameObject& eye = runtime.CreateGameObject("Camera");
		eye.SetTag(engine::Camera::MainCameraTag);
		eye.transform().SetPosition(Vector3{0, 8, -8});
		eye.transform().LookAt(Vector3{0, 0, 0});
		camera = &eye.AddComponent<engine::Camera>();
		camera->SetBackgroundColor(Color{0.1F, 0.2F, 0.3F, 1});

		ground = std::make_shared<engine::Material>(Color{0, 1, 0, 1});
		Add("Ground", Vector3{0, -0.1F, 0}, Vector3{80, 0.2F, 80}, ground);
		post = &Add("Post", Vector3{0, 0.75F, 0}, Vector3{1, 1.5F, 1}, std::make_shared<engine::Material>(Color{1, 0, 0, 1}));
		hidden = &Add("Hidden", Vector3{0, 0.5F, 1.5F}, Vector3{1, 1, 1}, std::make_shared<engine::Material>(Color{0, 0, 1, 1}));
		open = &Add("Open", Vector3{3, 0.5F, -2}, Vector3{1, 1, 1}, std::make_shared<engine::Material>(Color{1, 1, 0, 1}));
		hiddenSway = &Sways(*hidden);
		openSway = &Sways(*open);
		// Shadows: one lying still on bare ground, drawn into the layer, and the swaying box's own, moving
		// with it.
		engine::GameObject& shade = runtime.CreateGameObject("Shadow");
		shade.transform().SetPosition(StillShadowAt);
		shade.AddComponent<engine::DecalProjector>().SetSize({2, 2});
		engine::GameObject& openShade = runtime.CreateGameObject("OpenShadow");
		openShade.transform().SetPosition(open->transform().position() - Vector3{0, 0.5F, 0});
		openShade.transform().SetParent(&open->transform());
		openShade.AddComponent<engine::DecalProjector>().SetSize({1.8F, 1.8F});

		// Particles keep a frame from being copied whole (a view with particles is always drawn), screenshots
		// included: these ones are wholly transparent, so they change no pixel.
		engine::ParticleSettings unseen = engine::ParticleSettings::Sparkle(Color{1, 1, 1, 0}, 0.3F);
		unseen.endColor = Color{1, 1, 1, 0};
		unseen.loop = true;
		engine::GameObject& effectObject = runtime.CreateGameObject("Unseen");
		effectObject.transform().SetPosition(Vector3{-4, 0.5F, 3});
		effect = &effectObject.AddComponent<engine::ParticleSystem>(unseen);
		effect->Play();
	}

	// A half see-through white square over a point of the screen (pixels from the bottom-left corner).
	void Overlay(const char* name, const engine::Vector2& at)
	{
		if (canvas == nullptr) {
			canvas = &runtime.CreateGameObject("Canvas");
			engine::RectTransform::Ensure(*canvas);
			canvas->AddComponent<engine::Canvas>();
		}
		engine::GameObject& object = runtime.CreateGameObject(name, &canvas->transform());
		engine::RectTransform& rect = engine::RectTransform::Ensure(object);
		// Canvas units are the window's pixels scaled by the interface's factor.
		const float scale = runtime.ui().scaleFactor();
		rect.SetSizeDelta(engine::Vector2{40, 40} / scale);
		const engine::sdl::WindowOptions options;
		const engine::Vector2 screen{static_cast<float>(options.width), static_cast<float>(options.height)};
		rect.SetAnchoredPosition((at - screen * 0.5F) / scale);
		object.AddComponent<engine::Image>().SetColor(Color{1, 1, 1, 0.5F});
	}

	engine::GameObject& Add(const char* name, const Vector3& at, const Vector3& size, std::shared_ptr<engine::Material> material)
	{
		engine::GameObject& object = runtime.CreateGameObject(name);
		object.transform().SetPosition(at);
		object.AddComponent<engine::MeshRenderer>(engine::MeshLibrary::Box(size), std::move(material));
		return object;
	}
	static Sway& Sways(engine::GameObject& object)
	{
		Sway& sway = object.AddComponent<Sway>();
		sway.home = object.transform().position();
		return sway;
	}

	[[nodiscard]] Color At(const Vector3& world) const
	{
		const Vector3 point = camera->WorldToScreenPoint(world);
		return Pixel(point.x, point.y);
	}
	// The post's top, with the hidden box right behind it.
	[[nodiscard]] Color AtPost() const { return At(post->transform().position() + Vector3{0, 0.75F, 0.3F}); }
	// The hidden box's top, behind the post: shown above the post's top from this camera.
	[[nodiscard]] Color AtHiddenTop() const { return At(Vector3{0, 1, 1.9F}); }
	static constexpr Vector3 StillShadowAt{-3, 0, 2};

	engine::Camera* camera = nullptr;
	std::shared_ptr<engine::Material> ground;
	engine::GameObject* post = nullptr;
	engine::GameObject* hidden = nullptr;
	engine::GameObject* open = nullptr;
	Sway* hiddenSway = nullptr;
	Sway* openSway = nullptr;
	engine::ParticleSystem* effect = nullptr;
	engine::GameObject* canvas = nullptr;
	std::shared_ptr<engine::Texture> swaying;
};

bool Reddish(const Color& colour) { return colour.r > 0.3F && colour.g < 0.1F && colour.b < 0.1F; }
bool Bluish(const Color& colour) { return colour.b > 0.3F && colour.r < 0.1F && colour.g < 0.1F; }
bool Greenish(const Color& colour) { return colour.g > 0.3F && colour.r < 0.1F && colour.b < 0.1F; }

TEST_F(StillLayer, WhatMovesOverAStillViewShowsAsIfAllWereDrawn)
{
	// On the side of the box on bare ground that faces the camera.
	const Vector3 openSide = open->transform().position() + Vector3{-0.2F, 0, -0.5F};
	Run({
		{[&] {
			 const Vector3 apart = camera->WorldToScreenPoint(Vector3{-3, 0, -2});
			 Overlay("Apart", {apart.x, apart.y});
		 },
			[&] {
				const Color ground = At(Vector3{-3, 0, -2});
				EXPECT_TRUE(ground.g > 0.6F && ground.r > 0.3F && ground.r < 0.7F) << "the ground seen through the overlay";
				EXPECT_TRUE(Reddish(AtPost())) << "the post in front of the swaying box";
				EXPECT_TRUE(Bluish(AtHiddenTop())) << "the swaying box's top over the post";
				const Color bare = At(Vector3{2, 0, 2});
				EXPECT_TRUE(Greenish(bare)) << "the ground";
				const Color shaded = At(StillShadowAt);
				EXPECT_TRUE(Greenish(shaded) && shaded.g < bare.g * 0.8F) << "the still shadow darkening the ground";
				swaying = window;
			}},
		{[&] {
			 // Stopped where they were last drawn, and the particles gone: the view now stands still and is
			 // drawn (or copied) whole.
			 hiddenSway->swaying = false;
			 openSway->swaying = false;
			 effect->Stop(true);
		 },
			[&] {
				ASSERT_TRUE(swaying);
				int differing = 0;
				for (int y = 0; y < window->height(); ++y)
					for (int x = 0; x < window->width(); ++x)
						differing += window->PixelAt(x, y) == swaying->PixelAt(x, y) ? 0 : 1;
				EXPECT_EQ(0, differing) << "pixels apart between the swaying view and the same view standing still";
			}},
		{[&] {
			 hiddenSway->swaying = true;
			 openSway->swaying = true;
			 effect->Play();
			 ground->SetColor(Color{1, 0, 1, 1});
			 const Vector3 over = camera->WorldToScreenPoint(openSide);
			 Overlay("OverTheBox", {over.x, over.y});
		 },
			[&] {
				const Color box = At(openSide);
				EXPECT_TRUE(box.r > 0.6F && box.g > 0.6F && box.b > 0.3F && box.b < 0.7F)
					<< "the swaying box seen through the overlay over it";
				const Color seen = At(Vector3{2, 0, 2});
				EXPECT_TRUE(seen.r > 0.3F && seen.b > 0.3F && seen.g < 0.1F) << "the ground recoloured under what moves";
				EXPECT_TRUE(Reddish(AtPost())) << "the post still in front of the swaying box";
			}},
		{[&] {
			 post->transform().SetPosition(Vector3{-3, 0.75F, 0});
		 },
			[&] {
				EXPECT_TRUE(Bluish(At(Vector3{0, 1, 1.5F}))) << "the swaying box where the post stood in front of it";
				EXPECT_TRUE(Reddish(AtPost())) << "the post where it went";
			}},
		{[&] { post->SetActive(false); },
			[&] {
				const Color seen = AtPost();
				EXPECT_TRUE(seen.r > 0.3F && seen.b > 0.3F && seen.g < 0.1F) << "the ground where the post was hidden";
			}},
	});
}

}
