#include "content/Scenes/LevelHud.h"

#include "content/Popups/OutcomeIcons.h"
#include "content/Popups/PopupFrame.h"
#include "content/Popups/WidgetViews.h"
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

void BuildCanvas(engine::Runtime& runtime)
{
	engine::GameObject& canvasObject = runtime.CreateGameObject("LevelCanvas");
	canvasObject.AddComponent<engine::Canvas>();
	engine::RectTransform& rect = engine::RectTransform::Ensure(canvasObject);
	rect.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
	rect.SetSizeDelta({0.0F, 0.0F});

	engine::GameObject& levelText = AddUiChild(canvasObject, "LevelText", {420.0F, 110.0F}, {0.0F, 840.0F});
	auto& text = levelText.AddComponent<engine::Text>();
	text.SetFontSize(64.0F);
	text.SetColor(InkBrown);
	text.SetRaycastTarget(false);
	levelText.AddComponent<GameLogic::LevelTextLabel>();

	AddCoinCounter(canvasObject, {-360.0F, 840.0F});
	engine::GameObject& settings = AddButtonView(canvasObject, "SettingsButton", {110.0F, 110.0F}, {300.0F, 840.0F}, InkBrown, "");
	AddIcon(settings, "Gear", GearIcon, {80.0F, 80.0F}, {0.0F, 0.0F});
	settings.AddComponent<GameLogic::SettingPopupButton>();
	engine::GameObject& leave = AddButtonView(canvasObject, "LeaveButton", {110.0F, 110.0F}, {440.0F, 840.0F}, ButtonRed, "X", 60.0F);
	leave.AddComponent<GameLogic::AreYouSureButton>();
}

// Confetti bursts in front of the camera, switched on by the win.
void BuildCelebration(engine::Runtime& runtime)
{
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
		burst.SetActive(false);
		particles.push_back(&burst);
	}
	runtime.CreateGameObject("WinParticlesShow").AddComponent<GameLogic::WinParticlesShow>(particles);
}

void BuildTutorial(engine::Runtime& runtime)
{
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
