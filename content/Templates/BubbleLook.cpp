/*
 * Builds the speech bubble's nodes and the controller that scales it through three states: Hidden,
 * Shown and Hiding. Build returns pointers to the root, the icon's renderer and the animator
 * wrapper, which belong to the nodes and are valid only while the bubble exists. The controller is
 * made once and shared by the bubbles.
 */
#include "content/Templates/BubbleLook.h"

#include "content/Visuals/VisualParts.h"
#include "gameplay/Bubble/BubbleAnimator.h"
#include "gameplay/LookingAtCamera.h"

#include "engine/GameObject.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"

namespace Kestrane::Content {

namespace {

using engine::CurveProperty;

constexpr float PopSeconds = 0.2F;
// How long a shown bubble stays before a pending "Hide" takes it: long enough to read.
constexpr float ReadSeconds = 1.0F;
constexpr float ShrinkSeconds = 0.2F;

std::shared_ptr<const engine::AnimatorController> Controller()
{
	static const auto controller = [] {
		auto hidden = std::make_shared<engine::AnimationClip>("BubbleHidden", 0.1F);
		hidden->AddCurve("", CurveProperty::LocalScale, {{0.0F, {0, 0, 0}}});
		auto shown = std::make_shared<engine::AnimationClip>("BubbleShown", ReadSeconds);
		// Overshoots to 1.15 at 0.14 s and settles at full size at 0.2 s. The remaining 0.8 s of
		// the clip has no keys and is the reading time.
		shown->AddCurve("", CurveProperty::LocalScale,
			{{0.0F, {0.2F, 0.2F, 0.2F}}, {PopSeconds * 0.7F, {1.15F, 1.15F, 1.15F}}, {PopSeconds, {1, 1, 1}}});
		auto hiding = std::make_shared<engine::AnimationClip>("BubbleHiding", ShrinkSeconds);
		hiding->AddCurve("", CurveProperty::LocalScale, {{0.0F, {1, 1, 1}}, {ShrinkSeconds, {0, 0, 0}}});
		auto built = std::make_shared<engine::AnimatorController>();
		built->AddTrigger("Show").AddTrigger("Hide");
		built->AddState("Hidden", hidden).AddState("Shown", shown).AddState("Hiding", hiding);
		built->SetDefaultState("Hidden");
		// Works from Hiding too, so a bubble that is shrinking pops up again instead of finishing.
		built->AddAnyStateTransition("Shown").If("Show");
		// Needs both the trigger and the end of the clip: a "Hide" sent 0.3 s after the pop waits
		// about 0.7 s more.
		built->AddTransition("Shown", "Hiding").If("Hide").WithExitTime(1.0F);
		built->AddTransition("Hiding", "Hidden").WithExitTime(1.0F);
		return built;
	}();
	return controller;
}

}

BubbleLook BubbleLook::Build(engine::Transform& parent, float size)
{
	BubbleLook look;
	engine::GameObject& root = Visuals::VisualParts::AddNode(parent, "Bubble", {0, 0, 0});
	// Starts at zero, the same scale as the Hidden state, so the bubble does not flash at full
	// size before its animator first runs.
	root.transform().SetLocalScale({0, 0, 0});
	look.root = &root.transform();
	root.AddComponent<GameLogic::LookingAtCamera>();
	// The quads face -z; the bubble's forward points at the camera, so they are turned round. The frame
	// stays visible behind an empty icon.
	Visuals::VisualParts::AddMesh(root.transform(), "Frame", engine::MeshLibrary::Quad(size * 1.12F, size * 1.12F),
		Visuals::VisualParts::Solid(engine::Color::Hex(0x3A2A1A)), {0, 0, -0.01F}, {0, 180, 0});
	// Lies 0.01 in front of the frame so the two quads do not flicker through each other. The
	// frame is 1.12 times as large: a size of 1.1 leaves a rim of 0.066 on each side.
	engine::GameObject& icon = Visuals::VisualParts::AddMesh(root.transform(), "Icon", engine::MeshLibrary::Quad(size, size),
		Visuals::VisualParts::Solid(engine::Color::White()), {0, 0, 0}, {0, 180, 0});
	look.icon = &icon.GetComponent<engine::MeshRenderer>();
	auto& animator = root.AddComponent<engine::Animator>(Controller());
	look.animator = &root.AddComponent<GameLogic::BubbleAnimator>(&animator);
	return look;
}

}
