/*
 * Builds the crate's template from four clips made in code, the controller that switches between
 * them and BuildBox, which assembles the object. BuildBox works in order of dependency: the
 * animator and the splinter effect go into the BoxAnimator, and the three gameplay components
 * added last all share that one BoxAnimator. The clips find their nodes by path, so the look's
 * node names and nesting must stay in step with Look and Lid. The controller is built on first use
 * and then shared between boxes.
 */
#include "content/Templates/BoxTemplate.h"

#include "content/Visuals/BoxLook.h"
#include "content/Visuals/VisualParts.h"
#include "gameplay/Box/BoxAnimator.h"
#include "gameplay/Box/BoxClickHandler.h"
#include "gameplay/Box/BoxCollisionHandler.h"
#include "gameplay/Box/BoxHitAnimationPlayer.h"
#include "gameplay/Box/BoxIdleAnimationPlayer.h"
#include "gameplay/Box/BoxRemover.h"
#include "gameplay/LayerConstants.h"
#include "framework/Infrastracture/Pools/ParticleEffect.h"

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "engine/Template.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"

#include <string>

namespace Kestrane::Content {

namespace {

using engine::AnimationClip;
using engine::CurveProperty;
using engine::Vector3;

const std::string Look = Visuals::BoxLook::RootName;
const std::string Lid = Look + "/" + Visuals::BoxLook::LidName;

constexpr float DisappearanceSeconds = 0.6F;
const Vector3 ColliderSize{1.1F, 0.95F, 1.1F};

// Holds the look at full size: both keys are equal, so the loop shows no movement.
std::shared_ptr<AnimationClip> Rest()
{
	auto clip = std::make_shared<AnimationClip>("Rest", 1.0F, true);
	clip->AddCurve(Look, CurveProperty::LocalScale, {{0.0F, {1, 1, 1}}, {1.0F, {1, 1, 1}}});
	return clip;
}

// The look rocks 6, -6 and 3 degrees about z while the lid lifts 12 degrees. Both curves end at
// zero, which matters because Rest has no rotation curve to straighten a tilted crate.
std::shared_ptr<AnimationClip> Idle()
{
	auto clip = std::make_shared<AnimationClip>("Idle", 0.8F);
	clip->AddCurve(Look, CurveProperty::LocalEulerAngles,
		{{0.0F, {0, 0, 0}}, {0.2F, {0, 0, 6}}, {0.4F, {0, 0, -6}}, {0.6F, {0, 0, 3}}, {0.8F, {0, 0, 0}}});
	clip->AddCurve(Lid, CurveProperty::LocalEulerAngles, {{0.0F, {0, 0, 0}}, {0.3F, {-12, 0, 0}}, {0.8F, {0, 0, 0}}});
	return clip;
}

// Squashes, then stretches, with the sides moving against the height so the volume stays nearly
// the same: 1.12 * 0.85 * 1.12 is about 1.07, and 0.95 * 1.08 * 0.95 about 0.97.
std::shared_ptr<AnimationClip> Hit()
{
	auto clip = std::make_shared<AnimationClip>("Hit", 0.4F);
	clip->AddCurve(Look, CurveProperty::LocalScale,
		{{0.0F, {1, 1, 1}}, {0.1F, {1.12F, 0.85F, 1.12F}}, {0.25F, {0.95F, 1.08F, 0.95F}}, {0.4F, {1, 1, 1}}});
	return clip;
}

std::shared_ptr<AnimationClip> Disappearance()
{
	auto clip = std::make_shared<AnimationClip>("Disappearance", DisappearanceSeconds);
	// The lid is open by 0.25 s and its last key holds it there. It hangs under the look, so it
	// shrinks along with it.
	clip->AddCurve(Lid, CurveProperty::LocalEulerAngles, {{0.0F, {0, 0, 0}}, {0.25F, {-110, 0, 0}}, {DisappearanceSeconds, {-110, 0, 0}}});
	clip->AddCurve(Look, CurveProperty::LocalScale,
		{{0.0F, {1, 1, 1}}, {0.25F, {1.1F, 1.1F, 1.1F}}, {DisappearanceSeconds, {0.01F, 0.01F, 0.01F}}});
	// Placed on the clip's last instant, so a listener hears it only when the crate is down to a
	// hundredth of its size.
	clip->AddEvent(DisappearanceSeconds, GameLogic::BoxAnimator::DisappearanceEventName);
	return clip;
}

// Raises the centre by half the height so that the box stands on the object's origin: a height of
// 0.95 gives a centre at 0.475 and a span from 0 to 0.95.
engine::BoxCollider& AddCollider(engine::GameObject& object, const Vector3& size)
{
	auto& collider = object.AddComponent<engine::BoxCollider>();
	collider.SetCenter({0, size.y * 0.5F, 0});
	collider.SetSize(size);
	collider.SetIsTrigger(true);
	return collider;
}

void BuildBox(engine::GameObject& root)
{
	engine::Physics& physics = root.runtime().physics();
	// Comes before the NameToLayer call below, which asks the same physics object for the
	// clickable layer.
	GameLogic::LayerConstants::Setup(physics);
	Visuals::BoxLook::Build(root.transform());

	engine::GameObject& splinters = Visuals::VisualParts::AddNode(root.transform(), "Splinters", {0, 0.5F, 0});
	engine::ParticleSettings settings = engine::ParticleSettings::Burst(engine::Color::Hex(0xC88A4A), 16);
	settings.startSize = 0.25F;
	settings.endSize = 0.05F;
	auto& system = splinters.AddComponent<engine::ParticleSystem>(settings);
	auto& effect = splinters.AddComponent<Infastructure::ParticleEffect>(1.0F, false, std::vector<engine::ParticleSystem*>{&system});

	auto& animator = root.AddComponent<engine::Animator>(BoxController());
	auto& boxAnimator = root.AddComponent<GameLogic::BoxAnimator>(&animator, &effect);

	// The tap target has its own node because a layer is set on a whole object; the root and the
	// hit volume are left off the clickable layer.
	engine::GameObject& click = Visuals::VisualParts::AddNode(root.transform(), "Click", {0, 0, 0});
	click.SetLayer(physics.NameToLayer(GameLogic::LayerConstants::CLICKABLE));
	engine::BoxCollider& clickCollider = AddCollider(click, ColliderSize);
	auto& clickHandler = click.AddComponent<GameLogic::BoxClickHandler>();

	engine::GameObject& volume = Visuals::VisualParts::AddNode(root.transform(), "HitVolume", {0, 0, 0});
	AddCollider(volume, ColliderSize);
	auto& collisionHandler = volume.AddComponent<GameLogic::BoxCollisionHandler>();

	engine::BoxCollider& touched = AddCollider(root, ColliderSize);
	// The remover gets the root and tap colliders, but not the one on HitVolume.
	root.AddComponent<GameLogic::BoxRemover>(&boxAnimator, &touched, &clickCollider);
	root.AddComponent<GameLogic::BoxHitAnimationPlayer>(&boxAnimator, &collisionHandler, &clickHandler);
	root.AddComponent<GameLogic::BoxIdleAnimationPlayer>(&boxAnimator, BoxIdleTimeToPlay, BoxIdleOffset);
}

}

std::shared_ptr<const engine::AnimatorController> BoxController()
{
	static const auto controller = [] {
		auto built = std::make_shared<engine::AnimatorController>();
		built->AddTrigger("Idle").AddTrigger("Hit").AddTrigger("Disappearance");
		built->AddState("Rest", Rest()).AddState("Idle", Idle()).AddState("Hit", Hit());
		built->AddState("Disappearance", Disappearance());
		built->SetDefaultState("Rest");
		built->AddTransition("Rest", "Idle").If("Idle");
		built->AddTransition("Rest", "Hit").If("Hit");
		// A hit may cut a wiggle short, but a wiggle can start only from Rest, so it never
		// interrupts a hit.
		built->AddTransition("Idle", "Hit").If("Hit");
		// Lets a further hit start the shake over while one is still playing.
		built->AddTransition("Hit", "Hit").If("Hit");
		built->AddTransition("Idle", "Rest").WithExitTime(1.0F);
		built->AddTransition("Hit", "Rest").WithExitTime(1.0F);
		for (const char* state : {"Rest", "Idle", "Hit"})
			built->AddTransition(state, "Disappearance").If("Disappearance");
		return built;
	}();
	return controller;
}

engine::Template BoxTemplate() { return engine::Template{"Box", BuildBox}; }

}
