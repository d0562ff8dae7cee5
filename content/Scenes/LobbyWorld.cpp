#include "content/Scenes/LobbyWorld.h"

#include "content/Visuals/VisualParts.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RenderModel.h"
#include "engine/Runtime.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <vector>

namespace Kestrane::Content {

namespace {

using engine::Color;
using engine::MeshLibrary;
using engine::MeshPart;
using engine::Vector3;
using Visuals::VisualParts;

constexpr int PlotsPerRow = 3;
constexpr float PlotSpacingX = 3.0F;
constexpr float PlotSpacingZ = 2.7F;
constexpr float FrontRowZ = -3.3F;
constexpr float PlotSize = 2.4F;
// The yard's half width (x) and its front and back edges (z).
constexpr float YardHalfWidth = 4.8F;
constexpr float YardFront = -5.0F;
constexpr float YardBack = 6.2F;
// How far a ground reaches under the edges of what lies on it.
constexpr float GroundOverlap = 0.05F;
// The sky hangs this far from the camera: behind every hill, inside the far plane.
constexpr float SkyDistance = 150.0F;
// The camera looks down so steeply that the meadow's far edge stands at 87 % of the screen's height whatever
// its width (the field of view is vertical), and the meadow covers all below it: the sky is only painted over
// the top fifth. Below it the camera's clear colour is covered anyway.
constexpr float SkyBottom = 0.8F;

MeshPart P(std::shared_ptr<engine::Mesh> mesh, const Vector3& at, unsigned color, const Vector3& euler = {0, 0, 0},
	const Vector3& scale = {1, 1, 1})
{
	return VisualParts::Part(std::move(mesh), at, Color::Hex(color), euler, scale);
}

engine::Camera& BuildCamera(engine::Runtime& runtime)
{
	engine::GameObject& cameraObject = runtime.CreateGameObject("Main Camera");
	cameraObject.SetTag(engine::Camera::MainCameraTag);
	// Above and behind the front of the yard, looking down at about forty degrees at a point just in front of
	// its middle, so the yard sits between the top bar and the button band.
	const Vector3 eye{0.0F, 12.5F, -20.0F};
	const Vector3 target{0.0F, 0.0F, 2.0F};
	cameraObject.transform().SetPosition(eye);
	cameraObject.transform().SetForward(target - eye);
	auto& camera = cameraObject.AddComponent<engine::Camera>();
	camera.SetFieldOfView(44.0F);
	camera.SetFarClipPlane(400.0F);
	camera.SetBackgroundColor(Color::Hex(0x7CC8F2));
	return camera;
}

// The sky is a picture (assets/sprites/Backdrops/Sky.svg) on a camera canvas far behind the farm: it fills
// whatever the hills leave free at the top of the screen, in exact colours.
void BuildSky(engine::Runtime& runtime, engine::Camera& camera)
{
	engine::GameObject& root = runtime.CreateGameObject("Sky");
	engine::RectTransform::Ensure(root);
	auto& canvas = root.AddComponent<engine::Canvas>();
	canvas.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
	canvas.SetWorldCamera(&camera);
	canvas.SetPlaneDistance(SkyDistance);
	canvas.SetSortOrder(-100);
	engine::GameObject& picture = runtime.CreateGameObject("SkyPicture", &root.transform());
	engine::RectTransform& rect = engine::RectTransform::Ensure(picture);
	rect.SetAnchors({0.0F, SkyBottom}, {1.0F, 1.0F});
	rect.SetSizeDelta({0.0F, 0.0F});
	auto& image = picture.AddComponent<engine::Image>();
	image.SetSprite(engine::Sprite{"Backdrops/Sky"});
	image.SetRaycastTarget(false);
}

void BuildLight(engine::Runtime& runtime)
{
	engine::DirectionalLight sun = runtime.render().light();
	sun.direction = engine::math::Normalize(Vector3{0.45F, -1.0F, 0.55F});
	sun.color = Color::Hex(0xFFF3DC);
	sun.intensity = 0.9F;
	runtime.render().SetLight(sun);
	runtime.render().SetAmbientColor(Color::Hex(0x8A96A8));
}

// The meadow has holes where the yard and the path cover it, and the yard where the plots stand, each a little
// smaller than what covers it so the edges still lie over ground from every angle: most of the screen is
// drawn once, not three times.
void BuildGround(engine::Runtime& runtime, int plotCount)
{
	const Visuals::GroundRect meadow{-45.0F, -11.0F, 45.0F, 35.0F};
	const Visuals::GroundRect yard{-YardHalfWidth, YardFront, YardHalfWidth, YardBack};
	const Visuals::GroundRect path{-0.8F, YardFront - 8.0F, 0.8F, YardFront};
	std::vector<Visuals::GroundRect> plots;
	for (int i = 0; i < plotCount; ++i) {
		const Vector3 at = LobbyPlotPosition(i);
		const float half = PlotSize * 0.5F - GroundOverlap;
		plots.push_back({at.x - half, at.z - half, at.x + half, at.z + half});
	}
	engine::GameObject& ground = runtime.CreateGameObject("Ground");
	VisualParts::AddMerged(ground.transform(), "Grass",
		// The meadow ends behind the hills, where the sky takes over.
		{P(VisualParts::FloorAround(meadow, {VisualParts::Grown(yard, -GroundOverlap), VisualParts::Grown(path, -GroundOverlap)}),
			 {0, 0, 0}, 0x86CF6E),
			P(VisualParts::FloorAround(yard, plots, 0.02F), {0, 0, 0}, 0xD9B878),
			// The path from the gate towards the camera.
			P(MeshLibrary::Plane(path.maxX - path.minX, path.maxZ - path.minZ), {0, 0.015F, (path.minZ + path.maxZ) * 0.5F},
				0xE3C98C)});
}

// Rolling hills and a line of trees far behind the yard, and bushes at its sides.
void BuildScenery(engine::Runtime& runtime)
{
	std::vector<MeshPart> parts;
	const struct {
		float x, z, radius, height;
		unsigned color;
	} hills[] = {{-20, 36, 16, 3.4F, 0x6DBE5A}, {6, 39, 18, 4.2F, 0x5EB04F}, {28, 35, 15, 3.2F, 0x74C462},
		{-40, 32, 15, 3, 0x5EB04F}, {46, 31, 15, 3.4F, 0x6DBE5A}};
	for (const auto& hill : hills)
		parts.push_back(P(MeshLibrary::Sphere(1.0F, 18, 9), {hill.x, 0, hill.z}, hill.color, {0, 0, 0},
			{hill.radius, hill.height, hill.radius * 0.6F}));
	const struct {
		float x, z, scale;
	} trees[] = {{-8.0F, 9.5F, 1.3F}, {-6.0F, 12.5F, 1.1F}, {7.4F, 10.0F, 1.4F}, {8.6F, 5.5F, 1.1F}, {-8.4F, 3.5F, 1.2F},
		{3.0F, 15.5F, 1.2F}, {-2.5F, 17.0F, 1.4F}, {11.0F, 15.0F, 1.6F}, {-12.0F, 16.0F, 1.7F}, {-8.6F, -2.5F, 1.0F},
		{8.8F, -1.5F, 1.0F}};
	for (const auto& tree : trees) {
		parts.push_back(P(MeshLibrary::Cylinder(0.16F, 1.0F, 8), {tree.x, 0.5F * tree.scale, tree.z}, 0x7A4E2A, {0, 0, 0},
			{tree.scale, tree.scale, tree.scale}));
		parts.push_back(P(MeshLibrary::Cone(0.9F, 2.2F, 10), {tree.x, 1.0F * tree.scale, tree.z}, 0x3F9432, {0, 0, 0},
			{tree.scale, tree.scale, tree.scale}));
		parts.push_back(P(MeshLibrary::Cone(0.7F, 1.6F, 10), {tree.x, 2.0F * tree.scale, tree.z}, 0x4FA83C, {0, 0, 0},
			{tree.scale, tree.scale, tree.scale}));
	}
	for (const auto& bush : {Vector3{-6.2F, 0, -4.2F}, Vector3{6.0F, 0, -3.0F}, Vector3{-6.4F, 0, 4.0F}, Vector3{6.3F, 0, 6.5F},
			 Vector3{2.2F, 0, 7.6F}, Vector3{-2.6F, 0, 7.2F}}) {
		parts.push_back(P(MeshLibrary::Sphere(0.6F, 10, 6), bush + Vector3{0, 0.3F, 0}, 0x4FA83C));
		parts.push_back(P(MeshLibrary::Sphere(0.45F, 10, 6), bush + Vector3{0.5F, 0.25F, 0.2F}, 0x5CBF46));
		parts.push_back(P(MeshLibrary::Sphere(0.12F, 6, 4), bush + Vector3{0.2F, 0.75F, -0.35F}, 0xF28CA0));
	}
	engine::GameObject& scenery = runtime.CreateGameObject("Scenery");
	VisualParts::AddMerged(scenery.transform(), "Mesh", parts);
	for (const auto& tree : trees) {
		engine::GameObject& spot = runtime.CreateGameObject("TreeShadow", &scenery.transform());
		spot.transform().SetPosition({tree.x, 0, tree.z});
		VisualParts::AddShadow(spot.transform(), {2.0F * tree.scale, 2.0F * tree.scale});
	}
}

// A white fence around the yard with a gap for the gate at the front.
void BuildFence(engine::Runtime& runtime)
{
	std::vector<MeshPart> parts;
	const auto side = [&parts](Vector3 from, Vector3 to) {
		const Vector3 span = to - from;
		const float length = engine::math::Magnitude(span);
		const int posts = static_cast<int>(length / 1.2F) + 1;
		const float yaw = std::atan2(span.x, span.z) * engine::math::Rad2Deg;
		for (int i = 0; i <= posts; ++i)
			parts.push_back(P(MeshLibrary::Box({0.14F, 0.75F, 0.14F}),
				from + span * (static_cast<float>(i) / static_cast<float>(posts)) + Vector3{0, 0.37F, 0}, 0xF5F0E6));
		for (const float y : {0.32F, 0.6F})
			parts.push_back(
				P(MeshLibrary::Box({0.07F, 0.09F, length}), (from + to) * 0.5F + Vector3{0, y, 0}, 0xF5F0E6, {0, yaw, 0}));
	};
	const float x = YardHalfWidth + 0.2F;
	side({-x, 0, YardFront}, {-x, 0, YardBack});
	side({x, 0, YardFront}, {x, 0, YardBack});
	side({-x, 0, YardBack}, {x, 0, YardBack});
	side({-x, 0, YardFront}, {-1.0F, 0, YardFront});
	side({1.0F, 0, YardFront}, {x, 0, YardFront});
	engine::GameObject& fence = runtime.CreateGameObject("YardFence");
	VisualParts::AddMerged(fence.transform(), "Mesh", parts);
}

// Each plot is a darker square of tilled earth with a stake at each corner, so a player sees where a quest
// will build before it does.
void BuildPlots(engine::Runtime& runtime, int count)
{
	std::vector<MeshPart> parts;
	const float half = PlotSize * 0.5F;
	for (int i = 0; i < count; ++i) {
		const Vector3 at = LobbyPlotPosition(i);
		parts.push_back(P(MeshLibrary::Box({PlotSize, 0.03F, PlotSize}), at + Vector3{0, 0.035F, 0}, 0xC29A5E));
		parts.push_back(P(MeshLibrary::Box({PlotSize - 0.25F, 0.031F, PlotSize - 0.25F}), at + Vector3{0, 0.04F, 0}, 0xCFA96A));
		for (const float dx : {-half, half})
			for (const float dz : {-half, half})
				parts.push_back(P(MeshLibrary::Box({0.08F, 0.3F, 0.08F}), at + Vector3{dx, 0.15F, dz}, 0xF5F0E6));
	}
	engine::GameObject& plots = runtime.CreateGameObject("Plots");
	VisualParts::AddMerged(plots.transform(), "Mesh", parts);
}

}

Vector3 LobbyPlotPosition(int index)
{
	const float column = static_cast<float>(index % PlotsPerRow) - 1.0F;
	const float row = static_cast<float>(index / PlotsPerRow);
	return {column * PlotSpacingX, 0.0F, FrontRowZ + row * PlotSpacingZ};
}

engine::Camera& BuildLobbyWorld(engine::Runtime& runtime, int plotCount)
{
	engine::Camera& camera = BuildCamera(runtime);
	BuildSky(runtime, camera);
	BuildLight(runtime);
	BuildGround(runtime, plotCount);
	BuildScenery(runtime);
	BuildFence(runtime);
	BuildPlots(runtime, plotCount);
	return camera;
}

}
