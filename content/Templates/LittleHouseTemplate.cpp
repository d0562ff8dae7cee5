#include "content/Templates/LittleHouseTemplate.h"

#include "content/Templates/WorldLabel.h"
#include "content/Visuals/BarnLook.h"
#include "content/Visuals/VisualParts.h"
#include "gameplay/Animal/LittleHouse/LittleHouseAnimalsCounter.h"
#include "gameplay/Animal/LittleHouse/LittleHouseAnimator.h"
#include "gameplay/Animal/LittleHouse/LittleHouseController.h"
#include "gameplay/Animal/LittleHouse/LittleHouseFreeSpaceChecker.h"

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/physics/BoxCollider.h"

namespace Kestrane::Content {

namespace {

using engine::Vector3;
using Visuals::BarnLook;
using Visuals::VisualParts;

// The spot stands on the ground one body length in front of the doors, clear of the barn's own collider;
// its box reaches a body's height above and below the ground.
const Vector3 SpotCenter{0.0F, 0.0F, 1.55F};
const Vector3 SpotSize{1.0F, 2.0F, 1.1F};
const Vector3 BodySize{1.8F, 1.3F, 1.6F};

void BuildHouse(engine::GameObject& root)
{
	engine::GameObject& look = BarnLook::Build(root.transform());
	engine::GameObject* doorLeft = VisualParts::TryFindNode(look, BarnLook::DoorLeftName);
	engine::GameObject* doorRight = VisualParts::TryFindNode(look, BarnLook::DoorRightName);
	engine::GameObject* spawn = VisualParts::TryFindNode(look, "SpawnPoint");

	auto& body = root.AddComponent<engine::BoxCollider>();
	body.SetCenter({0, BodySize.y * 0.5F, 0});
	body.SetSize(BodySize);
	body.SetIsTrigger(true);

	engine::GameObject& spot = VisualParts::AddNode(root.transform(), "Spot", SpotCenter);
	auto& checker = root.AddComponent<GameLogic::LittleHouseFreeSpaceChecker>(&spot.transform(), SpotSize);
	// The right door's panel reaches left from its hinge, so a positive turn swings it out; the left one mirrors it.
	auto& animator = root.AddComponent<GameLogic::LittleHouseAnimator>(doorRight != nullptr ? &doorRight->transform() : nullptr,
		doorLeft != nullptr ? &doorLeft->transform() : nullptr, BarnDoorSeconds);
	GameLogic::LittleHouseController::Parts parts;
	parts.spaceChecker = &checker;
	parts.animator = &animator;
	parts.spawnPoint = spawn != nullptr ? &spawn->transform() : &root.transform();
	auto& controller = root.AddComponent<GameLogic::LittleHouseController>(parts);

	engine::GameObject& labelPoint = VisualParts::AddNode(root.transform(), "LabelPoint", {0.0F, 2.4F, 0.0F});
	engine::Text& text = WorldLabel::Build(root.transform(), labelPoint.transform(), "0");
	root.AddComponent<GameLogic::LittleHouseAnimalsCounter>(&controller, &text);
}

}

engine::Template LittleHouseTemplate() { return engine::Template{"LittleHouse", BuildHouse}; }

}
