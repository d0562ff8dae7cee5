/*
 * Turns an animal identity into a template whose build function assembles the whole animal on a
 * given root. Register puts a template for each identity into the catalogue under its key. Within
 * an animal the facade is the hub: many handlers receive a pointer to it, and it gets the
 * collected parts at the end. The order of assembly matters, since several components take earlier
 * ones as arguments.
 */
#include "content/Templates/AnimalTemplates.h"

#include "content/Effects/EffectTemplates.h"
#include "content/Templates/AnimalController.h"
#include "content/Templates/BubbleIcons.h"
#include "content/Templates/Identities.h"
#include "content/Templates/BubbleLook.h"
#include "content/Visuals/AnimalLook.h"
#include "content/Visuals/VisualParts.h"
#include "gameplay/Animal/AnimalClickHandler.h"
#include "gameplay/Animal/AnimalDestroyer.h"
#include "gameplay/Animal/AnimalEffectsPoints.h"
#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/AnimalPlaceOccupant.h"
#include "gameplay/Animal/Animation/AnimalAnimatorHandler.h"
#include "gameplay/Animal/Animation/AnimalEatAnimationPlayer.h"
#include "gameplay/Animal/Animation/AnimalJumpAnimationPlayer.h"
#include "gameplay/Animal/Collision/AnimalCollisionHandler.h"
#include "gameplay/Animal/Collision/AnimalHandlingAnimalCollision.h"
#include "gameplay/Animal/Collision/AnimalHandlingBoxCollision.h"
#include "gameplay/Animal/Collision/AnimalHandlingConveyerCollision.h"
#include "gameplay/Animal/Collision/AnimalHandlingLittleHouseCollision.h"
#include "gameplay/Animal/Collision/AnimalHandlingPuzzleZoneCollision.h"
#include "gameplay/Animal/Hider/AnimalHider.h"
#include "gameplay/Animal/MovementLogic/AnimalMovementInPuzzleZone.h"
#include "gameplay/Animal/MovementLogic/AnimalMovementOutOfPuzzleZone.h"
#include "gameplay/Bubble/AnimalBubble.h"
#include "gameplay/LayerConstants.h"
#include "gameplay/PlaceIdentifier/PlaceIdentifierHolder.h"
#include "gameplay/ShadowController.h"
#include "framework/Infrastracture/Pools/ParticleEffect.h"

#include "engine/Catalogue.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "engine/Template.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/ParticleSystem.h"

namespace Kestrane::Content {

namespace {

using engine::Vector3;
using Visuals::VisualParts;

constexpr float InZoneSpeed = 6.0F;
constexpr float PathSpeedFactor = 1.5F;
constexpr float AngularSpeed = 720.0F;
constexpr float SeatWalkSpeed = 7.0F;
// Only a blocker right in front (the next animal of a row) is run into; farther ones leave the tapped
// animal where it is.
constexpr float DistanceToDontMoveToPlace = 1.0F;
const Vector3 BubbleOffset{0.0F, 0.9F, 0.0F};

// The dust trail is on from the start; the walk and the saucer switch it.
class PlayTrailOnStart final : public engine::Component {
public:
	// A plain pointer: the trail it names sits on a child of the same animal. It may be null, and
	// Start checks for that.
	explicit PlayTrailOnStart(Infastructure::ParticleEffect* trail) : _trail(trail) {}

protected:
	void Start() override
	{
		if (_trail != nullptr)
			_trail->Play();
	}

private:
	Infastructure::ParticleEffect* _trail;
};

// Makes triggers, which report overlaps and do not push; the body box and the click box both come
// from here.
engine::BoxCollider& AddBox(engine::GameObject& object, const Vector3& center, const Vector3& size)
{
	auto& box = object.AddComponent<engine::BoxCollider>();
	box.SetCenter(center);
	box.SetSize(size);
	box.SetIsTrigger(true);
	return box;
}

void BuildAnimal(engine::GameObject& root, const GameLogic::PlaceIdentifier& identifier)
{
	engine::Runtime& runtime = root.runtime();
	// Setup comes ahead of the NameToLayer calls here and for the click node, which look layers up
	// by name.
	GameLogic::LayerConstants::Setup(runtime.physics());
	root.SetLayer(runtime.physics().NameToLayer(GameLogic::LayerConstants::ANIMAL_IN_ZONE));
	// The identifier's numbers are cast straight to the look's enums, so both sides must keep the
	// same numbering.
	engine::GameObject& look = Visuals::AnimalLook::Build(root.transform(), static_cast<Visuals::AnimalKind>(identifier.TypeIdentifier),
		static_cast<Visuals::AnimalVariant>(identifier.TextureIdentifier));
	engine::GameObject* model = VisualParts::TryFindNode(look, Visuals::AnimalLook::ModelName);
	engine::GameObject* head = VisualParts::TryFindNode(look, Visuals::AnimalLook::HeadName);

	auto& body = root.AddComponent<engine::Rigidbody>();
	AddBox(root, {0, 0.5F, 0}, {0.7F, 1.0F, AnimalTemplates::BodyLength});
	auto& facade = root.AddComponent<GameLogic::AnimalFacade>();
	GameLogic::AnimalFacade::Parts parts;

	// Half the body length puts the three points on the front face of the box above, at half its
	// height. An x of 0.3 stays just inside its half width of 0.35.
	const float front = AnimalTemplates::BodyLength * 0.5F;
	engine::GameObject& left = VisualParts::AddNode(root.transform(), "LeftCollisionPoint", {-0.3F, 0.5F, front});
	engine::GameObject& right = VisualParts::AddNode(root.transform(), "RightCollisionPoint", {0.3F, 0.5F, front});
	engine::GameObject& center = VisualParts::AddNode(root.transform(), "CenterCollisionPoint", {0, 0.5F, front});
	parts.CollisionHandler =
		&root.AddComponent<GameLogic::AnimalCollisionHandler>(&left.transform(), &right.transform(), &center.transform());

	// Taps get a child of their own, because the root already carries the zone layer and this node
	// needs the clickable one. Its box is 1.0 wide against the body's 0.7 and reaches from the
	// ground to 0.8.
	engine::GameObject& click = VisualParts::AddNode(root.transform(), "Click", {0, 0, 0});
	click.SetLayer(runtime.physics().NameToLayer(GameLogic::LayerConstants::CLICKABLE));
	engine::BoxCollider& clickBox = AddBox(click, {0, 0.4F, 0}, {1.0F, 0.8F, 1.0F});
	parts.ClickHandler = &click.AddComponent<GameLogic::AnimalClickHandler>(&facade, &clickBox);

	auto& holder = root.AddComponent<GameLogic::PlaceIdentifierHolder>();
	holder.SetPlaceIdentifier(identifier);
	parts.PlaceIdentifierHolder = &holder;

	// The controller's curve paths start with the look's root name, so the animator belongs on the
	// object the look was built under.
	auto& animator = root.AddComponent<engine::Animator>(AnimalController());
	GameLogic::Bouncer bouncer;
	// The bounce falls back to the entire look when it has no model node.
	bouncer.transform = model != nullptr ? &model->transform() : &look.transform();
	parts.Animator = &root.AddComponent<GameLogic::AnimalAnimatorHandler>(&animator, bouncer);

	// The settings are filled by position with plain floats, so swapped values would still
	// compile.
	parts.MovementInPuzzleZone = &root.AddComponent<GameLogic::AnimalMovementInPuzzleZone>(
		GameLogic::AnimalMovementInPuzzleZone::Settings{InZoneSpeed, AngularSpeed, PathSpeedFactor}, &body, &facade);
	parts.MovementOutOfPuzzleZone =
		&root.AddComponent<GameLogic::AnimalMovementOutOfPuzzleZone>(SeatWalkSpeed, AngularSpeed, &body, &facade);
	parts.PlaceOccupant = &root.AddComponent<GameLogic::AnimalPlaceOccupant>(&facade, DistanceToDontMoveToPlace);
	parts.HandlingPuzzleZoneCollision = &root.AddComponent<GameLogic::AnimalHandlingPuzzleZoneCollision>(&facade);
	// Takes the puzzle zone handler, which therefore has to be made first.
	parts.HandlingAnimalCollision =
		&root.AddComponent<GameLogic::AnimalHandlingAnimalCollision>(&facade, parts.HandlingPuzzleZoneCollision);
	parts.HandlingBoxCollision = &root.AddComponent<GameLogic::AnimalHandlingBoxCollision>(&facade);
	parts.HandlingLittleHouseCollision = &root.AddComponent<GameLogic::AnimalHandlingLittleHouseCollision>(&facade);
	// Not entered in the parts, so the facade does not receive it from here.
	root.AddComponent<GameLogic::AnimalHandlingConveyerCollision>(&facade);

	// Placed at the rear face of the body, just above the ground. The effect is built onto this
	// node before it is looked up there; if none is found, the part stays null.
	engine::GameObject& trail = VisualParts::AddNode(root.transform(), "Trail", {0, 0.05F, -front});
	TrailEffectTemplate().build(trail);
	parts.TrailEffect = trail.TryGetComponent<Infastructure::ParticleEffect>();
	root.AddComponent<PlayTrailOnStart>(parts.TrailEffect);

	// The attack point lies 0.1 ahead of the front face, clear of the body, while the damage point
	// sits over the middle, near the top of the 1.0 high box.
	engine::GameObject& attackPoint = VisualParts::AddNode(root.transform(), "AttackEffectPoint", {0, 0.6F, front + 0.1F});
	engine::GameObject& damagePoint = VisualParts::AddNode(root.transform(), "DamageEffectPoint", {0, 0.9F, 0});
	parts.EffectsPoints = &root.AddComponent<GameLogic::AnimalEffectsPoints>(&damagePoint.transform(), &attackPoint.transform());

	engine::GameObject& destroyer = VisualParts::AddNode(root.transform(), "Destroyer", {0, 0, 0});
	parts.AnimalDestroyer = &destroyer.AddComponent<GameLogic::AnimalDestroyer>(&facade);
	// Needs the collision and click handlers already stored in the parts above.
	parts.Hider = &root.AddComponent<GameLogic::AnimalHider>(model, parts.CollisionHandler, parts.ClickHandler);

	const BubbleLook bubble = BubbleLook::Build(root.transform(), 0.8F);
	// Without a head node the bubble is given the root instead.
	engine::Transform* headTransform = head != nullptr ? &head->transform() : &root.transform();
	parts.AnimalBubble = &bubble.root->gameObject().AddComponent<GameLogic::AnimalBubble>(
		bubble.icon, bubble.animator, BubbleIcons::Emotions(), headTransform, BubbleOffset);

	root.AddComponent<GameLogic::AnimalEatAnimationPlayer>(parts.Animator);
	root.AddComponent<GameLogic::AnimalJumpAnimationPlayer>(parts.CollisionHandler, parts.MovementInPuzzleZone, parts.Animator,
		GameLogic::AnimalJumpAnimationPlayer::Settings{});
	// The jump clip lifts the model while the root stays down, so the shadow controller is given
	// the model when there is one. A look without a projector gets no controller.
	if (auto* shadow = look.TryGetComponentInChildren<engine::DecalProjector>(true))
		root.AddComponent<GameLogic::ShadowController>(shadow, model != nullptr ? &model->transform() : &root.transform());
	// Comes last, once the parts are filled. Handlers have held the facade since they were made,
	// but it is handed its parts only here, so no step above may rely on them.
	facade.SetParts(parts);
}

}

// The prefix belongs to the catalogue key alone; the template itself is named by the bare
// identifier.
std::string AnimalTemplates::Key(const GameLogic::PlaceIdentifier& identifier) { return "Animals/" + identifier.ToString(); }

engine::Template AnimalTemplates::Make(const GameLogic::PlaceIdentifier& identifier)
{
	// The identifier is captured by value, as the build function can outlive this call and the
	// caller's reference.
	return engine::Template{identifier.ToString(), [identifier](engine::GameObject& root) { BuildAnimal(root, identifier); }};
}

void AnimalTemplates::Register(engine::Catalogue& catalogue)
{
	// An identity absent from this list gets no template here, and two equal ones would register
	// under the same key.
	for (const GameLogic::PlaceIdentifier& identifier : AllIdentities())
		catalogue.Register(Key(identifier), Make(identifier));
}

}
