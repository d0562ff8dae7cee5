/*
 * Builds one bus template per identity and files it under the identity's key. Register passes
 * SeatCount's number to Make, whose stored function calls BuildBus when a bus is created. BuildBus
 * adds the facade early and empty, because the door controller needs its address, and fills it
 * with SetParts once the other components exist. Doors and driving share one controller, in which
 * both start from Idle.
 */
#include "content/Templates/BusTemplates.h"

#include "content/Templates/BubbleIcons.h"
#include "content/Templates/Identities.h"
#include "content/Templates/BubbleLook.h"
#include "content/Visuals/BusLook.h"
#include "content/Visuals/VisualParts.h"
#include "gameplay/Bubble/BusBubble.h"
#include "gameplay/Bus/BusAnimalPlacer.h"
#include "gameplay/Bus/BusAnimalPlacerData.h"
#include "gameplay/Bus/BusAnimator.h"
#include "gameplay/Bus/BusDoorController.h"
#include "gameplay/Bus/BusFacade.h"
#include "gameplay/Bus/BusMovement.h"
#include "gameplay/Movement/PointsMovement.h"
#include "gameplay/PlaceIdentifier/PlaceIdentifierHolder.h"

#include "engine/Catalogue.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Rigidbody.h"

#include <memory>
#include <vector>

namespace Kestrane::Content {

namespace {

using engine::AnimationClip;
using engine::CurveProperty;
using Visuals::VisualParts;

constexpr int Seats = 3;
constexpr float DriveSpeed = 9.0F;
constexpr float DoorSeconds = 0.4F;
const std::string BodyNode = "Body";
// Must match the nesting that BuildBus creates, the look under the body node, or the door clips
// find nothing to turn.
const std::string DoorPath = BodyNode + "/" + Visuals::BusLook::RootName + "/" + Visuals::BusLook::DoorName;

std::shared_ptr<const engine::AnimatorController> Controller()
{
	static const auto controller = [] {
		auto idle = std::make_shared<AnimationClip>("BusIdle", 1.0F, true);
		idle->AddCurve(BodyNode, CurveProperty::LocalPosition, {{0.0F, {0, 0, 0}}});
		auto driving = std::make_shared<AnimationClip>("BusDriving", 0.3F, true);
		// Bobs the body node by 0.04 and not the root, whose position belongs to the rigidbody
		// that drives the bus.
		driving->AddCurve(BodyNode, CurveProperty::LocalPosition, {{0.0F, {0, 0, 0}}, {0.15F, {0, 0.04F, 0}}, {0.3F, {0, 0, 0}}});
		auto opening = std::make_shared<AnimationClip>("DoorOpening", DoorSeconds);
		opening->AddCurve(DoorPath, CurveProperty::LocalEulerAngles, {{0.0F, {0, 0, 0}}, {DoorSeconds, {0, 100, 0}}});
		// Fires at the end of the swing, so the door is reported open only once it stands at 100
		// degrees.
		opening->AddEvent(DoorSeconds, "InvokeAnimationEventOnDoorOpened");
		// A single key keeps the door at 100 degrees for as long as IsOpened stays true.
		auto open = std::make_shared<AnimationClip>("DoorOpen", 1.0F, true);
		open->AddCurve(DoorPath, CurveProperty::LocalEulerAngles, {{0.0F, {0, 100, 0}}});
		auto closing = std::make_shared<AnimationClip>("DoorClosing", DoorSeconds);
		closing->AddCurve(DoorPath, CurveProperty::LocalEulerAngles, {{0.0F, {0, 100, 0}}, {DoorSeconds, {0, 0, 0}}});
		closing->AddEvent(DoorSeconds, "InvokeAnimationEventOnDoorClosed");

		auto built = std::make_shared<engine::AnimatorController>();
		built->AddBool("IsMoving").AddBool("IsOpened").AddTrigger("Start").AddTrigger("Stop");
		built->AddState("Idle", idle).AddState("Driving", driving);
		built->AddState("DoorOpening", opening).AddState("DoorOpen", open).AddState("DoorClosing", closing);
		built->SetDefaultState("Idle");
		// Driving can be entered only from Idle. If IsMoving turns true while the door is open,
		// the bus animation waits until IsOpened is false and DoorClosing has played out.
		built->AddTransition("Idle", "Driving").If("IsMoving");
		built->AddTransition("Driving", "Idle").IfNot("IsMoving");
		built->AddTransition("Idle", "DoorOpening").If("IsOpened");
		built->AddTransition("DoorOpening", "DoorOpen").WithExitTime(1.0F);
		built->AddTransition("DoorOpen", "DoorClosing").IfNot("IsOpened");
		built->AddTransition("DoorClosing", "Idle").WithExitTime(1.0F);
		return built;
	}();
	return controller;
}

void BuildBus(engine::GameObject& root, const GameLogic::PlaceIdentifier& identifier, int seats)
{
	auto& body = root.AddComponent<engine::Rigidbody>();
	auto& facade = root.AddComponent<GameLogic::BusFacade>();
	auto& holder = root.AddComponent<GameLogic::PlaceIdentifierHolder>();
	// Set before the placer and the bubble are given the holder, so they never receive one without
	// its identity.
	holder.SetPlaceIdentifier(identifier);

	// The bus drives along the road (+x) with the identity rotation, so its look is turned to face the road.
	engine::GameObject& bodyNode = VisualParts::AddNode(root.transform(), BodyNode, {0, 0, 0});
	// The identifier's numbers are cast directly to the look's enums, so the two numberings must
	// agree.
	engine::GameObject& look = Visuals::BusLook::Build(bodyNode.transform(), static_cast<Visuals::AnimalKind>(identifier.TypeIdentifier),
		static_cast<Visuals::AnimalVariant>(identifier.TextureIdentifier), seats);
	look.transform().SetLocalEulerAngles({0, 90, 0});

	auto& animator = root.AddComponent<engine::Animator>(Controller());
	auto& busAnimator = root.AddComponent<GameLogic::BusAnimator>(&animator);
	auto& door = root.AddComponent<GameLogic::BusDoorController>(&facade);

	engine::GameObject& movementNode = VisualParts::AddNode(root.transform(), "Movement", {0, 0, 0});
	// The mover sits on a child node but drives the root's rigidbody, so the whole bus moves and
	// not just this node.
	auto& points = movementNode.AddComponent<GameLogic::PointsMovement>(DriveSpeed, 0.0F, engine::Ref<engine::Rigidbody>(&body));
	auto& movement = movementNode.AddComponent<GameLogic::BusMovement>(&busAnimator, &points);

	// Animals step in through a point outside the door, on the side facing the waiting places.
	engine::GameObject* doorNode = VisualParts::TryFindNode(look, Visuals::BusLook::DoorName);
	engine::GameObject& enter = VisualParts::AddNode(root.transform(), "EnterPoint", {0, 0, -1.3F});
	// The door is nested under the turned look, so its world position is converted to the root's
	// space before the offset of 0.6 down and 0.7 towards -z is added. This has to follow the
	// quarter turn above, or the point would be measured from the unturned door. Without a door
	// node the point stays at z = -1.3.
	if (doorNode != nullptr)
		enter.transform().SetLocalPosition(
			root.transform().InverseTransformPoint(doorNode->transform().position()) + engine::Vector3{0, -0.6F, -0.7F});
	std::vector<std::unique_ptr<GameLogic::BusAnimalPlacerData>> seatData;
	// Looks for "Seat0", "Seat1" and so on. A seat the look lacks is skipped, so the placer can
	// end up with fewer places than seats asks for.
	for (int i = 0; i < seats; ++i)
		if (engine::GameObject* seat = VisualParts::TryFindNode(look, "Seat" + std::to_string(i)))
			seatData.push_back(std::make_unique<GameLogic::BusAnimalPlacerData>(&seat->transform(), &enter.transform()));
	engine::GameObject& placerNode = VisualParts::AddNode(root.transform(), "Seats", {0, 0, 0});
	// The seat list is moved into the placer and must not be used after this line.
	auto& placer = placerNode.AddComponent<GameLogic::BusAnimalPlacer>(&holder, std::move(seatData));

	engine::GameObject& bubbleAnchor = VisualParts::AddNode(root.transform(), "BubbleAnchor", {0, 2.7F, 0});
	const BubbleLook bubble = BubbleLook::Build(bubbleAnchor.transform(), 1.1F);
	// Sits on the bubble's own root and reads the identity from the holder to pick its picture
	// from the shared table.
	auto& busBubble = bubble.root->gameObject().AddComponent<GameLogic::BusBubble>(
		bubble.icon, bubble.animator, BubbleIcons::Identities(), &holder);

	// Filled last because it needs the address of each component made above; a new part must be
	// created before this point and added here.
	GameLogic::BusFacade::Parts parts;
	parts.AnimalPlacer = &placer;
	parts.Movement = &movement;
	parts.PlaceIdentifierHolder = &holder;
	parts.DoorController = &door;
	parts.Animator = &busAnimator;
	parts.BusBubble = &busBubble;
	facade.SetParts(parts);
}

}

// Gives 3 for every identity. Register builds its buses with this same number, so a level that
// counts animals by it fills them exactly.
int BusTemplates::SeatCount(const GameLogic::PlaceIdentifier& identifier)
{
	(void)identifier;
	return Seats;
}

std::string BusTemplates::Key(const GameLogic::PlaceIdentifier& identifier) { return "Buses/" + identifier.ToString(); }

engine::Template BusTemplates::Make(const GameLogic::PlaceIdentifier& identifier, int seats)
{
	// Captures the identifier and the seat count by value, because the function runs after Make
	// has returned, when the caller's reference may be gone.
	return engine::Template{"Bus_" + identifier.ToString(), [identifier, seats](engine::GameObject& root) { BuildBus(root, identifier, seats); }};
}

void BusTemplates::Register(engine::Catalogue& catalogue)
{
	for (const GameLogic::PlaceIdentifier& identifier : AllIdentities())
		catalogue.Register(Key(identifier), Make(identifier, SeatCount(identifier)));
}

}
