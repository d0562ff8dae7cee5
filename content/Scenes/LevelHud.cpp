/*
 * Sets up what the level scene lays over its world and how it reacts to the level's end.
 * BuildLevelHud installs the outcome bindings in the scene's container, then creates the canvas,
 * four hidden confetti emitters and the tutorial hand. The builders share nothing but the runtime;
 * behaviour sits in the components they attach. The confetti is placed from the main camera once,
 * at build time, so a camera made later would not move it.
 */
#include "content/Scenes/LevelHud.h"

#include "content/Popups/OutcomeIcons.h"
#include "content/Popups/PopupFrame.h"
#include "content/Popups/WidgetViews.h"
#include "content/Style/ButtonSkin.h"
#include "content/Style/UiStyle.h"
#include "interface/Tutorial/GameTutorial.h"
#include "interface/UILogic/Buttons/AreYouSureButton.h"
#include "interface/UILogic/Buttons/SettingPopupButton.h"
#include "interface/UILogic/Counters/LevelTextLabel.h"
#include "interface/UILogic/LevelOutcomeInstaller.h"
#include "interface/UILogic/WinParticlesShow.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <vector>

namespace Kestrane::Content {

namespace {

using engine::Color;

// Height of the top bar's centre above the screen's middle, canvas units (reference 1080 x 1920).
constexpr float TopBarY = 862.0F;

void BuildCanvas(engine::Runtime& runtime)
{
	engine::GameObject& canvasObject = runtime.CreateGameObject("LevelCanvas");
	canvasObject.AddComponent<engine::Canvas>();
	engine::RectTransform& rect = engine::RectTransform::Ensure(canvasObject);
	rect.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
	rect.SetSizeDelta({0.0F, 0.0F});

	// The top bar sits high enough that the bubble of a bus at the stop stays clear of the level's name.
	engine::GameObject& levelText = AddUiChild(canvasObject, "LevelText", {420.0F, 100.0F}, {0.0F, TopBarY});
	auto& text = levelText.AddComponent<engine::Text>();
	text.SetFontSize(56.0F);
	text.SetFont(engine::FontFace::Display);
	text.SetColor(Color::White());
	text.SetEffect(engine::TextEffect::Outline, Style::LabelOutline, 4.0F);
	text.SetRaycastTarget(false);
	levelText.AddComponent<GameLogic::LevelTextLabel>();

	// The bar's parts must not overlap: the level name spans x -210 to 210, the settings button
	// 245 to 355 and the leave button 385 to 495, inside the half width of 540.
	AddCoinCounter(canvasObject, {-360.0F, TopBarY});
	engine::GameObject& settings = AddButtonView(canvasObject, "SettingsButton", {110.0F, 110.0F}, {300.0F, TopBarY}, InkBrown, "");
	AddIcon(settings, "Gear", GearIcon, {80.0F, 80.0F}, {0.0F, 0.0F});
	settings.AddComponent<GameLogic::SettingPopupButton>();
	engine::GameObject& leave = AddPictureButton(canvasObject, "LeaveButton", Icons::Close, {110.0F, 110.0F}, {440.0F, TopBarY});
	leave.AddComponent<GameLogic::AreYouSureButton>();
	canvasObject.AddComponent<ButtonSkin>();
}

// Confetti bursts in front of the camera, switched on by the win.
void BuildCelebration(engine::Runtime& runtime)
{
	// Fallback spot for a scene without a main camera. With one, the bursts stand nine units along
	// its view, so they stay in sight whatever its tilt.
	engine::Vector3 center{0.0F, 6.0F, 0.0F};
	engine::Vector3 right{1.0F, 0.0F, 0.0F};
	if (const engine::Camera* camera = engine::Camera::TryGetMain(runtime)) {
		center = camera->transform().position() + camera->transform().forward() * 9.0F;
		right = camera->transform().right();
	}
	const Color colors[] = {Color::Hex(0xFFD54A), Color::Hex(0xE5484D), Color::Hex(0x3D8BFD), Color::Hex(0x6CC24A)};
	std::vector<engine::GameObject*> particles;
	for (int i = 0; i < 4; ++i) {
		engine::GameObject& burst = runtime.CreateGameObject("WinConfetti" + std::to_string(i));
		// Centres the row on the middle: side runs -1.5, -0.5, 0.5, 1.5, which puts the bursts at
		// -3.3, -1.1, 1.1 and 3.3 units along the camera's right.
		const float side = static_cast<float>(i) - 1.5F;
		burst.transform().SetPosition(center + right * (side * 2.2F) + engine::Vector3{0.0F, 1.5F, 0.0F});
		engine::ParticleSettings settings = engine::ParticleSettings::Burst(colors[i], 40);
		settings.loop = true;
		settings.playOnAwake = true;
		settings.duration = 1.2F;
		settings.speedMin = 2.0F;
		settings.speedMax = 5.0F;
		settings.startSize = 0.3F;
		settings.lifetimeMax = 1.2F;
		burst.AddComponent<engine::ParticleSystem>(settings);
		// Kept inactive, because playOnAwake and loop would otherwise have the confetti running
		// from the level's start.
		burst.SetActive(false);
		particles.push_back(&burst);
	}
	// The component sits on an object of its own, as the bursts it is given are inactive.
	runtime.CreateGameObject("WinParticlesShow").AddComponent<GameLogic::WinParticlesShow>(particles);
}

void BuildTutorial(engine::Runtime& runtime)
{
	// AddTutorialHandLayer has to set this pointer: the hand is dereferenced right after the call.
	engine::GameObject* hand = nullptr;
	engine::GameObject& root = AddTutorialHandLayer(runtime, "GameTutorial", hand);
	root.AddComponent<GameLogic::GameTutorial>(&engine::RectTransform::Ensure(*hand));
}

}

void BuildLevelHud(engine::SceneContext& scene)
{
	GameLogic::LevelOutcomeInstaller outcome;
	outcome.InstallBindings(scene.container);
	BuildCanvas(scene.runtime);
	BuildCelebration(scene.runtime);
	BuildTutorial(scene.runtime);
}

}
