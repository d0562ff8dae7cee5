/*
 * Assembles the conveyor along the local x axis, centred on the root. The components form a chain
 * in which each takes the one before: the animator scrolls the strip's renderer, the belt movement
 * uses the path, the end point and the animator, the controller uses the belt, and the label reads
 * the controller. The path and the hatch are both placed from BeltRunLength, so changing it moves
 * them together.
 */
#include "content/Templates/ConveyerTemplate.h"

#include "content/Templates/WorldLabel.h"
#include "content/Visuals/BeltLook.h"
#include "content/Visuals/VisualParts.h"
#include "gameplay/Conveyer/ConveyerAnimator.h"
#include "gameplay/Conveyer/ConveyerBeltMovement.h"
#include "gameplay/Conveyer/ConveyerController.h"
#include "gameplay/Conveyer/ConveyerCountText.h"

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/paths/BezierPath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"

namespace Kestrane::Content {

namespace {

using engine::Color;
using engine::MeshLibrary;
using engine::Vector3;
using Visuals::VisualParts;

constexpr float BeltTop = 0.14F;
constexpr float Half = BeltRunLength * 0.5F;
// With a half run of 2.6 the centre is at x = -2.95. The hatch is 0.9 long and so reaches from
// -3.4 to -2.5, just covering the path's start at -2.6.
const Vector3 HatchCenter{-Half - 0.35F, 0.0F, 0.0F};
const Vector3 HatchVolume{0.9F, 1.4F, 1.4F};

void AddHatch(engine::Transform& root)
{
	const Color frame = Color::Hex(0x5C6470);
	VisualParts::AddMerged(root, "Hatch",
		{VisualParts::Part(MeshLibrary::Box({0.9F, 0.12F, 1.5F}), {0, 1.2F, 0}, Color::Hex(0xE0B030)),
			VisualParts::Part(MeshLibrary::Box({0.9F, 1.2F, 0.12F}), {0, 0.6F, 0.69F}, frame),
			VisualParts::Part(MeshLibrary::Box({0.9F, 1.2F, 0.12F}), {0, 0.6F, -0.69F}, frame)},
		HatchCenter);
	engine::GameObject& volume = VisualParts::AddNode(root, "HatchVolume", HatchCenter);
	auto& collider = volume.AddComponent<engine::BoxCollider>();
	// Half the height lifts the volume onto the ground: it spans 0 to 1.4, a little above the
	// roof's top at 1.26.
	collider.SetCenter({0, HatchVolume.y * 0.5F, 0});
	collider.SetSize(HatchVolume);
	collider.SetIsTrigger(true);
}

void BuildConveyer(engine::GameObject& root)
{
	// The look runs along its own +z; turned a quarter about y it runs along +x, the way the animals ride.
	engine::GameObject& lookParent = VisualParts::AddNode(root.transform(), "Look", {0, 0, 0}, {0, 90, 0});
	// Comes to 6.4, which is 1.2 longer than the stretch the animals ride.
	engine::GameObject& look = Visuals::BeltLook::Build(lookParent.transform(), BeltRunLength + 1.2F);
	engine::GameObject* strip = VisualParts::TryFindNode(look, Visuals::BeltLook::BeltName);
	// Stays null when the look has no strip or the strip has no renderer, and is passed on to the
	// animator like that.
	auto* render = strip != nullptr ? strip->TryGetComponent<engine::MeshRenderer>() : nullptr;
	AddHatch(root.transform());

	engine::GameObject& pathNode = VisualParts::AddNode(root.transform(), "Path", {0, 0, 0});
	auto& path = pathNode.AddComponent<engine::BezierPath>();
	const Vector3 start{-Half, BeltTop, 0};
	const Vector3 end{Half, BeltTop, 0};
	// The inner points lie at the thirds, x = -0.87 and 0.87. Even spacing makes the cubic curve a
	// straight line on which equal steps of its parameter cover equal distances; moving them would
	// make the pace along it uneven.
	path.SetControlPoints({start, start + (end - start) / 3.0F, end - (end - start) / 3.0F, end}, false);
	engine::GameObject& endPoint = VisualParts::AddNode(root.transform(), "EndPoint", end);

	auto& animator = root.AddComponent<GameLogic::ConveyerAnimator>(render, BeltScrollSpeed);
	auto& belt = root.AddComponent<GameLogic::ConveyerBeltMovement>(&path, &endPoint.transform(), &animator, BeltSpeed);
	auto& controller = root.AddComponent<GameLogic::ConveyerController>(&belt);

	engine::GameObject& labelPoint = VisualParts::AddNode(root.transform(), "LabelPoint", HatchCenter + Vector3{0, 1.9F, 0});
	engine::Text& text = WorldLabel::Build(root.transform(), labelPoint.transform(), BeltLabelTemplateText);
	root.AddComponent<GameLogic::ConveyerCountText>(&controller, &text);
}

}

engine::Template ConveyerTemplate() { return engine::Template{"Conveyor", BuildConveyer}; }

}
