/*
 * Lays the game's looks out on one ground plane, in groups that run away from the camera. Each
 * look is built under an empty node that holds its place and turn, so the look itself needs no
 * knowledge of the gallery. The stage with camera, light and ground comes first, and the groups
 * after it do not depend on one another. Parts that need changing, such as a door or a beam, are
 * found by node name, and a name that is not found just leaves that detail out.
 */
#include "content/Qa/VisualsGalleryScene.h"

#include "content/Visuals/AnimalLook.h"
#include "content/Visuals/BarnLook.h"
#include "content/Visuals/BeltLook.h"
#include "content/Visuals/BoxLook.h"
#include "content/Visuals/BusLook.h"
#include "content/Visuals/LobbyPieceLook.h"
#include "content/Visuals/LockLook.h"
#include "content/Visuals/PlaceLook.h"
#include "content/Visuals/SaucerLook.h"
#include "content/Visuals/VisualParts.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RenderModel.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/render/Material.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"

namespace Kestrane::Content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
namespace Visuals = Kestrane::Content::Visuals;

// A spot in the gallery: an empty node at a world pose that a look is built under.
engine::Transform& Spot(engine::Runtime& runtime, const std::string& name, const Vector3& position, float yaw = 0.0F)
{
	GameObject& node = runtime.CreateGameObject(name);
	node.transform().SetPosition(position);
	node.transform().SetEulerAngles({0.0F, yaw, 0.0F});
	return node.transform();
}

void BuildStage(engine::Runtime& runtime)
{
	GameObject& camera = runtime.CreateGameObject("Main Camera");
	camera.SetTag(engine::Camera::MainCameraTag);
	// The level's camera looks down at about 55 degrees.
	camera.transform().SetPosition({-0.2F, 14.0F, -7.0F});
	camera.transform().SetEulerAngles({55.0F, 0.0F, 0.0F});
	auto& lens = camera.AddComponent<engine::Camera>();
	lens.SetFieldOfView(50.0F);
	lens.SetBackgroundColor(Color::Hex(0x8FD3F4));
	// The light is set on the runtime's render state, with its default values, and not on an
	// object of the scene.
	runtime.render().SetLight(engine::DirectionalLight{});
	GameObject& ground = runtime.CreateGameObject("Ground");
	ground.AddComponent<engine::MeshRenderer>(engine::MeshLibrary::Plane(40.0F, 40.0F),
		std::make_shared<engine::Material>(Color::Hex(0x86C866)));
}

// Kinds in rows from the front, coats in columns, each animal turned to show its side to the camera.
void BuildAnimals(engine::Runtime& runtime)
{
	// The loop numbers are cast straight to the enums, so the kinds and variants must be numbered
	// from 0 without gaps.
	for (int kind = 0; kind < Visuals::AnimalKindCount; ++kind)
		for (int variant = 0; variant < Visuals::AnimalVariantCount; ++variant) {
			// Columns are 1.2 apart and rows 1.5: kind 1 in variant 2 stands at x -0.5, z -0.9.
			const Vector3 at{-2.9F + 1.2F * static_cast<float>(variant), 0.0F, -2.4F + 1.5F * static_cast<float>(kind)};
			engine::Transform& spot = Spot(runtime, "AnimalSpot", at, 230.0F);
			Visuals::AnimalLook::Build(spot, static_cast<Visuals::AnimalKind>(kind),
				static_cast<Visuals::AnimalVariant>(variant));
		}
}

void BuildBuses(engine::Runtime& runtime)
{
	// The buses stand one behind another, 2.5 apart in z and turned a quarter so that they lie
	// across the view.
	Visuals::BusLook::Build(Spot(runtime, "BusSpot", {-1.2F, 0.0F, 5.4F}, 90.0F), Visuals::AnimalKind::Cow,
		Visuals::AnimalVariant::First, 4);
	Visuals::BusLook::Build(Spot(runtime, "BusSpot", {-1.2F, 0.0F, 7.9F}, 90.0F), Visuals::AnimalKind::Pig,
		Visuals::AnimalVariant::Second, 4);
	engine::Transform& third = Spot(runtime, "BusSpot", {-1.2F, 0.0F, 10.4F}, 90.0F);
	GameObject& bus = Visuals::BusLook::Build(third, Visuals::AnimalKind::Horse, Visuals::AnimalVariant::Third, 2);
	// An opened door and a seated passenger show that the door and seats are where they should be.
	if (GameObject* door = Visuals::VisualParts::TryFindNode(bus, Visuals::BusLook::DoorName))
		door->transform().SetLocalEulerAngles({0.0F, 80.0F, 0.0F});
	// The passenger is a child of the seat node, so it takes the seat's place and turn, and its
	// scale is relative to the seat.
	if (GameObject* seat = Visuals::VisualParts::TryFindNode(bus, "Seat0"))
		Visuals::AnimalLook::Build(seat->transform(), Visuals::AnimalKind::Horse, Visuals::AnimalVariant::Third)
			.transform()
			.SetLocalScale({0.6F, 0.6F, 0.6F});
}

void BuildPlaces(engine::Runtime& runtime)
{
	for (int i = 0; i < 4; ++i) {
		// Fills a grid of two columns by remainder and whole division: place 3 is column 1, row 1,
		// at x 2.45, z -0.95.
		const Vector3 at{1.0F + 1.45F * static_cast<float>(i % 2), 0.0F, -2.4F + 1.45F * static_cast<float>(i / 2)};
		engine::Transform& spot = Spot(runtime, "PlaceSpot", at);
		GameObject& place = Visuals::PlaceLook::Build(spot);
		// The first three places stay open; the last one goes on to get the closed look.
		if (i != 3)
			continue;
		if (GameObject* pad = Visuals::VisualParts::TryFindNode(place, Visuals::PlaceLook::PadName)) {
			// The property block overrides the texture on this one renderer, so the other pads
			// keep theirs even if they share its material.
			engine::MaterialPropertyBlock closed;
			closed.SetTexture(engine::Material::AlbedoMap, Visuals::PlaceLook::ClosedTexture());
			pad->GetComponent<engine::MeshRenderer>().SetPropertyBlock(closed);
		}
		// The lock hangs on the spot and not on the pad, so it is built even when the pad node is
		// not found.
		Visuals::LockLook::Build(spot);
	}
	// These are the coordinates of the first place in the grid, raised by 0.1 so that the animal
	// stands on it.
	Visuals::AnimalLook::Build(Spot(runtime, "PlaceAnimal", {1.0F, 0.1F, -2.4F}, 200.0F), Visuals::AnimalKind::Cow,
		Visuals::AnimalVariant::First);
}

void BuildProps(engine::Runtime& runtime)
{
	Visuals::BoxLook::Build(Spot(runtime, "BoxSpot", {1.0F, 0.0F, 0.9F}, 15.0F));
	Visuals::BarnLook::Build(Spot(runtime, "BarnSpot", {2.6F, 0.0F, 2.6F}, 180.0F));
	Visuals::BeltLook::Build(Spot(runtime, "BeltSpot", {2.6F, 0.0F, 7.8F}), 4.5F, 1.0F);
	engine::Transform& saucerSpot = Spot(runtime, "SaucerSpot", {2.6F, 2.6F, 8.6F});
	GameObject& saucer = Visuals::SaucerLook::Build(saucerSpot, 2.3F);
	// The beam is switched on here so that it shows whatever state the look was built in.
	if (GameObject* beam = Visuals::VisualParts::TryFindNode(saucer, Visuals::SaucerLook::BeamName))
		beam->SetActive(true);
	for (int i = 0; i < Visuals::LobbyPieceLook::Count; ++i) {
		// Six pieces to a row: piece 7 is column 1, row 1, at x -2.75, z 16.0.
		const float column = static_cast<float>(i % 6);
		const float row = static_cast<float>(i / 6);
		engine::Transform& spot = Spot(runtime, "LobbySpot", {-4.6F + 1.85F * column, 0.0F, 13.8F + 2.2F * row}, 180.0F);
		// The scale goes on the spot, so the piece built under it shrinks while the spacing
		// between spots stays as it is.
		spot.SetLocalScale({0.7F, 0.7F, 0.7F});
		Visuals::LobbyPieceLook::Build(spot, i);
	}
}

}

void BuildVisualsGalleryScene(engine::SceneContext& scene)
{
	engine::Runtime& runtime = scene.runtime;
	BuildStage(runtime);
	BuildAnimals(runtime);
	BuildBuses(runtime);
	BuildPlaces(runtime);
	BuildProps(runtime);
}

}
