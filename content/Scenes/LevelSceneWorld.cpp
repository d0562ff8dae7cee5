/*
 * Creates the fixed parts of a level from the measures in LevelLayout and hands back the three
 * that other code needs: the zone, the path and the placer. Build sets up the camera and sun
 * first, then the ground, the zone, the path and the row of places. The objects belong to the
 * runtime, and the returned struct holds plain pointers to their components, so it must not be
 * used after the scene's objects are gone.
 */
#include "content/Scenes/LevelSceneWorld.h"

#include "content/Scenes/LevelLayout.h"
#include "content/Visuals/LockLook.h"
#include "content/Visuals/PlaceLook.h"
#include "content/Visuals/VisualParts.h"
#include "gameplay/Animal/Placing/Place.h"
#include "gameplay/Animal/Placing/Placer.h"
#include "gameplay/PuzzleZone.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RenderModel.h"
#include "engine/Runtime.h"
#include "engine/paths/BezierPath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"

#include <vector>

namespace Kestrane::Content {

namespace {

using engine::Color;
using engine::Vector3;
using L = LevelLayout;
using Visuals::VisualParts;

// The place look is a little wider than the row's spacing.
constexpr float PlaceScale = 0.85F;
// How far the grass reaches under the edges of what lies on it.
constexpr float GroundOverlap = 0.05F;

void BuildCamera(engine::Runtime& runtime)
{
	engine::GameObject& cameraObject = runtime.CreateGameObject("Main Camera");
	cameraObject.SetTag(engine::Camera::MainCameraTag);
	cameraObject.transform().SetPosition({0.0F, 17.0F, -4.4F});
	cameraObject.transform().LookAt({0.0F, 0.0F, 3.1F});
	auto& camera = cameraObject.AddComponent<engine::Camera>();
	camera.SetFieldOfView(44.0F);
	camera.SetBackgroundColor(Color::Hex(0x9AD7F0));
	// Works on a copy of the current light, so its colour and strength stay as they were and the
	// direction alone changes.
	engine::DirectionalLight sun = runtime.render().light();
	sun.direction = Vector3{0.35F, -1.0F, 0.45F};
	runtime.render().SetLight(sun);
}

void AddFlat(engine::Runtime& runtime, const char* name, const Vector3& at, float width, float depth, Color color)
{
	engine::GameObject& object = runtime.CreateGameObject(name);
	object.transform().SetPosition(at);
	object.AddComponent<engine::MeshRenderer>(
		engine::MeshLibrary::Plane(width, depth), std::make_shared<engine::Material>(color));
}

void BuildGround(engine::Runtime& runtime)
{
	// The pen reaches 0.2 past the trigger zone on each side: a half width of 3.4, still inside
	// the path at 4.1.
	const float penHalfWidth = L::ZoneHalfWidth + 0.2F;
	const float penHalfDepth = L::ZoneHalfDepth + 0.2F;
	const float roadHalfWidth = 20.0F;
	const float roadHalfDepth = 1.2F;
	// The grass has holes where the pen and the road cover it, a little smaller than they are, so their edges
	// still lie over grass from every angle: the screen's largest surfaces are drawn once, not twice.
	const Visuals::GroundRect pen{-penHalfWidth, L::ZoneCenterZ - penHalfDepth, penHalfWidth, L::ZoneCenterZ + penHalfDepth};
	const Visuals::GroundRect road{-roadHalfWidth, L::RoadZ - roadHalfDepth, roadHalfWidth, L::RoadZ + roadHalfDepth};
	engine::GameObject& ground = runtime.CreateGameObject("Ground");
	ground.AddComponent<engine::MeshRenderer>(
		VisualParts::FloorAround(
			{-30.0F, -27.0F, 30.0F, 33.0F}, {VisualParts::Grown(pen, -GroundOverlap), VisualParts::Grown(road, -GroundOverlap)}),
		std::make_shared<engine::Material>(Color::Hex(0x86C96A)));
	// The flats are stacked by height, grass at 0, pen and road at 0.01, line at 0.02, because
	// surfaces at the same height would flicker through each other.
	AddFlat(runtime, "Pen", {0, 0.01F, L::ZoneCenterZ}, penHalfWidth * 2.0F, penHalfDepth * 2.0F, Color::Hex(0xCFAE74));
	AddFlat(runtime, "Road", {0, 0.01F, L::RoadZ}, roadHalfWidth * 2.0F, roadHalfDepth * 2.0F, Color::Hex(0x7A7D85));
	// The line is centred at z 6.75 and 0.1 deep, so it covers 6.7 to 6.8 and ends where the
	// road's near edge begins.
	AddFlat(runtime, "RoadLine", {0, 0.02F, L::RoadZ - 1.25F}, 40.0F, 0.1F, Color::Hex(0xF2F2F2));
}

GameLogic::PuzzleZone& BuildZone(engine::Runtime& runtime)
{
	engine::GameObject& zone = runtime.CreateGameObject("PuzzleZone");
	zone.transform().SetPosition({0, 0, L::ZoneCenterZ});
	auto& box = zone.AddComponent<engine::BoxCollider>();
	// The centre is relative to the object, which already stands at ZoneCenterZ, so z stays 0
	// here. With a height of 2 the box runs from y -0.5 to 1.5, which takes in things standing on
	// the ground.
	box.SetCenter({0, 0.5F, 0});
	box.SetSize({L::ZoneHalfWidth * 2.0F, 2.0F, L::ZoneHalfDepth * 2.0F});
	box.SetIsTrigger(true);
	return zone.AddComponent<GameLogic::PuzzleZone>();
}

// A rounded rectangle: a straight segment then a corner, four times, each a cubic with its handles.
std::vector<Vector3> PathPoints()
{
	const float x = L::PathHalfWidth;
	const float zn = L::PathNearZ;
	const float zf = L::PathFarZ;
	const float c = L::PathCorner;
	// A cubic comes very close to a quarter circle when its handles are about 0.55 of the radius
	// long; here that is 1.2 * 0.55 = 0.66.
	const float k = c * 0.55F;
	// The order matters: starting at the far left and going clockwise seen from above, even
	// indices begin a straight side and odd ones a corner. Moving or adding one anchor swaps the
	// two cases below.
	const std::vector<Vector3> anchors{{-x + c, 0, zf}, {x - c, 0, zf}, {x, 0, zf - c}, {x, 0, zn + c}, {x - c, 0, zn},
		{-x + c, 0, zn}, {-x, 0, zn + c}, {-x, 0, zf - c}};
	std::vector<Vector3> points;
	for (std::size_t i = 0; i < anchors.size(); ++i) {
		const Vector3& a = anchors[i];
		const Vector3& b = anchors[(i + 1) % anchors.size()];
		points.push_back(a);
		// Handles at one and two thirds keep a straight side straight and its speed even. Each
		// segment adds its start and two handles but not its end, which the next one adds, so
		// eight segments give 24 points and the closed path joins the last to the first.
		if (i % 2 == 0) {
			points.push_back(a + (b - a) / 3.0F);
			points.push_back(a + (b - a) * (2.0F / 3.0F));
		} else {
			// Corners: handles along the incoming and outgoing directions.
			const Vector3 incoming = engine::math::Normalize(a - anchors[(i + anchors.size() - 1) % anchors.size()]);
			// For the corner from (2.9, 4.6) to (4.1, 3.4) in x and z, incoming is +x and outgoing
			// is -z, so the handles land at (3.56, 4.6) and (4.1, 4.06). They line up with the
			// neighbouring sides, which keeps the path free of kinks.
			const Vector3 outgoing = engine::math::Normalize(anchors[(i + 2) % anchors.size()] - b);
			points.push_back(a + incoming * k);
			points.push_back(b - outgoing * k);
		}
	}
	return points;
}

engine::BezierPath& BuildPath(engine::Runtime& runtime)
{
	engine::GameObject& object = runtime.CreateGameObject("LevelPath");
	auto& path = object.AddComponent<engine::BezierPath>();
	(void)path.SetControlPoints(PathPoints(), true);
	// Stepping stones along the path, so a player sees the way animals take.
	const auto stone = engine::MeshLibrary::Cylinder(0.22F, 0.04F, 12);
	// One mesh and one material serve every stone.
	const auto material = std::make_shared<engine::Material>(Color::Hex(0xE9DDC2));
	for (const Vector3& point : path.SampleForDebug(56)) {
		engine::GameObject& mark = runtime.CreateGameObject("PathStone", &object.transform());
		mark.transform().SetPosition(point + Vector3{0, 0.02F, 0});
		mark.AddComponent<engine::MeshRenderer>(stone, material);
	}
	return path;
}

GameLogic::Placer& BuildPlaces(engine::Runtime& runtime)
{
	engine::GameObject& row = runtime.CreateGameObject("Placer");
	std::vector<GameLogic::Place*> open;
	std::vector<GameLogic::Place*> locked;
	for (int i = 0; i < L::OpenPlaces + L::LockedPlaces; ++i) {
		engine::GameObject& look = Visuals::PlaceLook::Build(row.transform());
		look.SetName("Place" + std::to_string(i));
		// PlaceX centres the whole row, open and locked together: eight places run from x -3.5 to
		// 3.5.
		look.transform().SetPosition({L::PlaceX(i), 0.02F, L::PlacesZ});
		look.transform().SetLocalScale({PlaceScale, PlaceScale, PlaceScale});
		GameLogic::Place::Parts parts;
		if (engine::GameObject* pad = VisualParts::TryFindNode(look, Visuals::PlaceLook::PadName))
			parts.meshRender = pad->TryGetComponent<engine::MeshRenderer>();
		parts.spriteOn = Visuals::PlaceLook::OpenTexture();
		parts.spriteOff = Visuals::PlaceLook::ClosedTexture();
		// Indices 0 to 4 are open; 5 to 7 get a lock and go to the locked list, so the locked
		// places stand at the right end.
		if (i >= L::OpenPlaces) {
			engine::GameObject& lock = Visuals::LockLook::Build(look.transform());
			parts.lockGO = &lock;
		}
		auto& place = look.AddComponent<GameLogic::Place>(parts);
		(i < L::OpenPlaces ? open : locked).push_back(&place);
	}
	// The placer is added last, once both lists are filled in row order.
	return row.AddComponent<GameLogic::Placer>(open, locked);
}

}

LevelSceneWorld LevelSceneWorld::Build(engine::Runtime& runtime)
{
	BuildCamera(runtime);
	BuildGround(runtime);
	LevelSceneWorld world;
	world.puzzleZone = &BuildZone(runtime);
	world.path = &BuildPath(runtime);
	world.placer = &BuildPlaces(runtime);
	return world;
}

}
