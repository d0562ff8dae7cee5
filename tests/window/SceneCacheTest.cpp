/*
 * Builds a lit box under a parent object, a sign on a canvas standing in the camera's view and a
 * badge on a separate overlay canvas, each reachable through the fixture. Every step changes one
 * of them, or the camera, and then samples the window at projected world points or at the centres
 * of the images. Changes accumulate, so each check expects the colours and places left by the
 * earlier steps.
 */
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "window/WindowSteps.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// A 3D view that stands still is copied from what was drawn of it before, with the overlays over it when they
// stand still too; whatever changes (a mesh, its parent, its colour, the camera, a canvas standing in the view,
// an overlay) must show at once.
class SceneCache : public testing::window::WindowSteps {
protected:
	void SetUp() override
	{
		WindowSteps::SetUp();
		if (IsSkipped())
			return;
		engine::GameObject& eye = runtime.CreateGameObject("Camera");
		eye.SetTag(engine::Camera::MainCameraTag);
		// The box is 2 units wide around the origin, so its near face is at z = -1, 5 units from
		// this camera.
		eye.transform().SetPosition(Vector3{0, 0, -6});
		camera = &eye.AddComponent<engine::Camera>();
		camera->SetBackgroundColor(Background);
		holder = &runtime.CreateGameObject("Holder");
		// The box hangs under the holder and is moved and hidden only through it, which tests that
		// a parent's change reaches the drawn mesh.
		engine::GameObject& box = runtime.CreateGameObject("Box", &holder->transform());
		// The fixture and the renderer share this material, so recolouring it later changes the
		// box without touching the renderer.
		material = std::make_shared<engine::Material>(Color{1, 0, 0, 1});
		box.AddComponent<engine::MeshRenderer>(engine::MeshLibrary::Box({2, 2, 2}), material);

		engine::GameObject& canvasObject = runtime.CreateGameObject("Canvas");
		engine::RectTransform::Ensure(canvasObject);
		engine::Canvas& canvas = canvasObject.AddComponent<engine::Canvas>();
		canvas.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
		canvas.SetWorldCamera(camera);
		// Puts the sign 3 units from the camera, nearer than the box's face at 5. Its offset of
		// 200 to the left keeps it off the point where the box is sampled.
		canvas.SetPlaneDistance(3);
		engine::GameObject& sign = runtime.CreateGameObject("Sign", &canvasObject.transform());
		engine::RectTransform& rect = engine::RectTransform::Ensure(sign);
		rect.SetSizeDelta({80, 80});
		rect.SetAnchoredPosition({-200, 0});
		image = &sign.AddComponent<engine::Image>();
		image->SetColor(Color{0, 1, 0, 1});

		engine::GameObject& overlayObject = runtime.CreateGameObject("Overlay");
		engine::RectTransform::Ensure(overlayObject);
		// No render mode is set here, unlike on the first canvas, so this one stays out of the
		// camera's view and lies over it.
		overlayObject.AddComponent<engine::Canvas>();
		engine::GameObject& badge = runtime.CreateGameObject("Badge", &overlayObject.transform());
		engine::RectTransform& badgeRect = engine::RectTransform::Ensure(badge);
		badgeRect.SetSizeDelta({80, 80});
		badgeRect.SetAnchoredPosition({200, 300});
		overlay = &badge.AddComponent<engine::Image>();
		overlay->SetColor(Color{1, 0, 1, 1});
	}

	// The window at the screen point of a world point.
	[[nodiscard]] Color At(const Vector3& world) const
	{
		// Projects with the camera as it is now, so after the camera moves the same world point is
		// looked up at its new pixel.
		const Vector3 point = camera->WorldToScreenPoint(world);
		return Pixel(point.x, point.y);
	}
	[[nodiscard]] Color AtCentreOf(const engine::Image& picture) const
	{
		const engine::Rect rect = picture.gameObject().GetComponent<engine::RectTransform>().screenRect();
		return Pixel(rect.x + rect.width * 0.5F, rect.y + rect.height * 0.5F);
	}
	[[nodiscard]] Color AtSign() const { return AtCentreOf(*image); }
	[[nodiscard]] Color AtBadge() const { return AtCentreOf(*overlay); }

	static constexpr Color Background{0.1F, 0.2F, 0.3F, 1};
	engine::Camera* camera = nullptr;
	engine::GameObject* holder = nullptr;
	std::shared_ptr<engine::Material> material;
	engine::Image* image = nullptr;
	// An overlay over the view: it is cached with the view while both stand still.
	engine::Image* overlay = nullptr;
};

// The side facing the camera, lit: mostly the material's colour.
bool Reddish(const Color& colour) { return colour.r > 0.3F && colour.g < 0.1F && colour.b < 0.1F; }
// Lighting alters the face's brightness, so only the dominant channel is tested. The background
// (0.1, 0.2, 0.3) fails both this test and Reddish, as its green is not below 0.1, so an empty
// spot cannot pass for the box.
bool Bluish(const Color& colour) { return colour.b > 0.3F && colour.r < 0.1F && colour.g < 0.1F; }

TEST_F(SceneCache, WhatChangesInASettledViewShowsAtOnce)
{
	// The middle of the box's near face while the holder is at the origin.
	const Vector3 centre{0, 0, -1};
	Run({
		{[] {},
			[&] {
				EXPECT_TRUE(Reddish(At(centre))) << "the box at first";
				ExpectColour(Color{0, 1, 0, 1}, AtSign(), "the sign in the view");
				ExpectColour(Color{1, 0, 1, 1}, AtBadge(), "the overlay's badge");
			}},
		{[&] {
			 overlay->SetColor(Color{0, 1, 1, 1});
		 },
			[&] {
				ExpectColour(Color{0, 1, 1, 1}, AtBadge(), "the badge recoloured over a still view");
				// Only the overlay changed, so the view beneath it may come from an earlier
				// drawing but must still be there.
				EXPECT_TRUE(Reddish(At(centre))) << "the still box under a changed overlay";
			}},
		{[&] {
			 material->SetColor(Color{0, 0, 1, 1});
		 },
			[&] { EXPECT_TRUE(Bluish(At(centre))) << "the box recoloured"; }},
		{[&] {
			 // The box now spans x from 0.5 to 2.5, which uncovers the old sample point at x = 0.
			 holder->transform().SetPosition(Vector3{1.5F, 0, 0});
		 },
			[&] {
				ExpectColour(Background, At(centre), "where the box was");
				EXPECT_TRUE(Bluish(At(Vector3{1.5F, 0, -1}))) << "the box moved by its parent";
			}},
		{[&] {
			 image->SetColor(Color{1, 1, 0, 1});
		 },
			[&] {
				ExpectColour(Color{1, 1, 0, 1}, AtSign(), "the sign recoloured");
			}},
		{[&] {
			 // The camera follows the box by the same 1.5, which puts the sampled point in the
			 // middle of the screen. A picture kept from the old camera would show background
			 // there, so a stale view fails the check.
			 camera->transform().SetPosition(Vector3{1.5F, 0, -6});
		 },
			[&] {
				EXPECT_TRUE(Bluish(At(Vector3{1.5F, 0, -1}))) << "the box seen from the moved camera";
			}},
		{[&] { holder->SetActive(false); },
			[&] {
				ExpectColour(Background, At(Vector3{1.5F, 0, -1}), "the hidden box");
			}},
		{[&] { holder->SetActive(true); },
			[&] {
				// Still blue and still at x = 1.5: hiding the holder must lose neither the
				// recolouring nor the move.
				EXPECT_TRUE(Bluish(At(Vector3{1.5F, 0, -1}))) << "the box shown again";
			}},
	});
}

}
