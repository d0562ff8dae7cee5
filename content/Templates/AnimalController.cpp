/*
 * Builds the animal's clips in code and wires them into one state machine. Clips address the nodes
 * of the look by path, so a curve finds its target only while those names and their nesting match.
 * Idle and Walk swap on a bool, and the four triggered states play through and then return to
 * whichever of the two that bool asks for. The controller is built on the first call and shared by
 * all callers.
 */
#include "content/Templates/AnimalController.h"

#include "content/Visuals/AnimalLook.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"

#include <string>

namespace Kestrane::Content {

namespace {

using engine::AnimationClip;
using engine::CurveProperty;
using Visuals::AnimalLook;

// Head and tail hang below the body and follow its tilt, while the legs hang from the model and do
// not.
const std::string Model = std::string(AnimalLook::RootName) + "/" + AnimalLook::ModelName;
const std::string Body = Model + "/" + AnimalLook::BodyName;
const std::string Head = Body + "/" + AnimalLook::HeadName;
const std::string Tail = Body + "/" + AnimalLook::TailName;

std::string Leg(int index) { return Model + "/" + AnimalLook::LegNames[index]; }

std::shared_ptr<AnimationClip> Idle()
{
	auto clip = std::make_shared<AnimationClip>("Idle", 1.6F, true);
	clip->AddCurve(Body, CurveProperty::LocalEulerAngles, {{0.0F, {0, 0, 0}}, {0.8F, {-3, 0, 0}}, {1.6F, {0, 0, 0}}});
	clip->AddCurve(Tail, CurveProperty::LocalEulerAngles, {{0.0F, {0, -15, 0}}, {0.8F, {0, 15, 0}}, {1.6F, {0, -15, 0}}});
	clip->AddCurve(Head, CurveProperty::LocalEulerAngles, {{0.0F, {0, 0, 0}}, {0.8F, {4, 0, 0}}, {1.6F, {0, 0, 0}}});
	return clip;
}

std::shared_ptr<AnimationClip> Walk()
{
	auto clip = std::make_shared<AnimationClip>("Walk", 0.4F, true);
	for (int leg = 0; leg < 4; ++leg) {
		// Legs 0 and 3 swing against 1 and 2: at 0.2 s the first pair is at -30 and the other at
		// 30. The last key repeats the first, so the loop has no jump.
		const float swing = (leg == 0 || leg == 3) ? 30.0F : -30.0F;
		clip->AddCurve(Leg(leg), CurveProperty::LocalEulerAngles,
			{{0.0F, {swing, 0, 0}}, {0.2F, {-swing, 0, 0}}, {0.4F, {swing, 0, 0}}});
	}
	clip->AddCurve(Body, CurveProperty::LocalEulerAngles, {{0.0F, {0, 0, 2}}, {0.2F, {0, 0, -2}}, {0.4F, {0, 0, 2}}});
	return clip;
}

std::shared_ptr<AnimationClip> Eat()
{
	auto clip = std::make_shared<AnimationClip>("Eat", 1.2F);
	clip->AddCurve(Head, CurveProperty::LocalEulerAngles,
		{{0.0F, {0, 0, 0}}, {0.3F, {45, 0, 0}}, {0.5F, {38, 0, 0}}, {0.7F, {45, 0, 0}}, {1.2F, {0, 0, 0}}});
	return clip;
}

std::shared_ptr<AnimationClip> Attack()
{
	auto clip = std::make_shared<AnimationClip>("Attack", 0.45F);
	clip->AddCurve(Body, CurveProperty::LocalEulerAngles, {{0.0F, {0, 0, 0}}, {0.15F, {12, 0, 0}}, {0.45F, {0, 0, 0}}});
	clip->AddCurve(Head, CurveProperty::LocalEulerAngles, {{0.0F, {0, 0, 0}}, {0.15F, {25, 0, 0}}, {0.45F, {0, 0, 0}}});
	return clip;
}

std::shared_ptr<AnimationClip> Damage()
{
	auto clip = std::make_shared<AnimationClip>("Damage", 0.5F);
	clip->AddCurve(Body, CurveProperty::LocalEulerAngles,
		{{0.0F, {0, 0, 0}}, {0.1F, {0, 0, 10}}, {0.2F, {0, 0, -10}}, {0.3F, {0, 0, 8}}, {0.5F, {0, 0, 0}}});
	return clip;
}

std::shared_ptr<AnimationClip> Jump()
{
	auto clip = std::make_shared<AnimationClip>("Jump", 0.6F);
	// Moves the model and not the root, so the animal's place in the world stays put during the
	// hop.
	clip->AddCurve(Model, CurveProperty::LocalPosition, {{0.0F, {0, 0, 0}}, {0.3F, {0, 0.7F, 0}}, {0.6F, {0, 0, 0}}});
	return clip;
}

}

std::shared_ptr<const engine::AnimatorController> AnimalController()
{
	static const auto controller = [] {
		auto built = std::make_shared<engine::AnimatorController>();
		built->AddTrigger("Attack").AddTrigger("Damage").AddTrigger("Eat").AddTrigger("Jump").AddBool("IsIdle", true);
		built->AddState("Idle", Idle()).AddState("Walk", Walk()).AddState("Eat", Eat());
		built->AddState("Attack", Attack()).AddState("Damage", Damage()).AddState("Jump", Jump());
		built->SetDefaultState("Idle");
		built->AddTransition("Idle", "Walk").IfNot("IsIdle").WithDuration(0.1F);
		built->AddTransition("Walk", "Idle").If("IsIdle").WithDuration(0.1F);
		// Eating starts just from Idle, whereas the three any-state triggers below can also cut
		// into a walk.
		built->AddTransition("Idle", "Eat").If("Eat");
		built->AddAnyStateTransition("Attack").If("Attack");
		built->AddAnyStateTransition("Damage").If("Damage");
		built->AddAnyStateTransition("Jump").If("Jump");
		// Exit time 1.0 waits for the whole clip, so Eat holds for its 1.2 s. The two conditions
		// are opposites, so one of them is met by then.
		for (const char* state : {"Eat", "Attack", "Damage", "Jump"}) {
			built->AddTransition(state, "Idle").If("IsIdle").WithExitTime(1.0F);
			built->AddTransition(state, "Walk").IfNot("IsIdle").WithExitTime(1.0F);
		}
		return built;
	}();
	return controller;
}

}
