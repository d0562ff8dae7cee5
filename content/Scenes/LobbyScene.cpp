/*
 * Builds the lobby scene from the quest list: a yard with one plot and one building piece per
 * quest, the HUD canvas, the flying star effect and the tutorial. BuildLobby runs the steps in
 * order, because later ones take the camera, the pieces' opener and the HUD parts that earlier
 * ones return. A quest's index ties its piece to its plot, so both are built from the same count.
 * The bindings go into the scene's container at the end, when the objects they point to exist.
 */
#include "content/Scenes/LobbyScene.h"

#include "content/Boot/UiLayout.h"
#include "content/Popups/PopupFrame.h"
#include "content/Popups/WidgetViews.h"
#include "content/Scenes/LobbyWidgets.h"
#include "content/Scenes/LobbyWorld.h"
#include "content/Scenes/PlotQuestIcons.h"
#include "content/Style/ButtonSkin.h"
#include "content/Visuals/IconNames.h"
#include "content/Visuals/LobbyPieceLook.h"
#include "framework/Data/Quest/QuestGroupData.h"
#include "framework/Popup/ButtonWraper.h"
#include "interface/Lobby/LobbyBootstrapInstaller.h"
#include "interface/Lobby/LobbyElementsOpener.h"
#include "interface/Lobby/LobbyUIAnimator.h"
#include "interface/Lobby/QuestCompleteHandler.h"
#include "interface/UILogic/Buttons/OpenQuestPopupButton.h"
#include "interface/UILogic/Buttons/PlayButton.h"
#include "interface/UILogic/Counters/HeartUI.h"
#include "interface/UILogic/Counters/ShowGivenStars.h"
#include "interface/UILogic/Counters/StarCounter.h"
#include "interface/UILogic/Counters/StarsEffectDisplayer.h"
#include "interface/UILogic/Quest/AvaibleQuestMark.h"
#include "interface/UILogic/Quest/CompletedQuestProgressBarInjected.h"

#include "engine/Camera.h"
#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/RenderModel.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/Material.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <memory>
#include <vector>

namespace Kestrane::Content {

namespace {

using engine::Color;
using engine::Vector3;

// Used both as the clip's length and as the duration handed to each LobbyElement, so the two
// cannot drift apart.
constexpr float PieceBuildSeconds = 1.2F;
// Numbers over the scene carry a dark outline so they read on sky, grass and panels alike.
const Color NumberOutline{0.16F, 0.1F, 0.05F, 0.85F};

// The piece grows from a twentieth of its size to 1.15 at 0.84 s, 70 % of the time, then settles
// back to exactly 1 at 1.2 s. The last key has to stay at 1, or a finished piece would keep the
// wrong size.
std::shared_ptr<const engine::AnimationClip> BuildClip()
{
	auto clip = std::make_shared<engine::AnimationClip>("PieceBuild", PieceBuildSeconds);
	clip->AddCurve("", engine::CurveProperty::LocalScale,
		{{0.0F, {0.05F, 0.05F, 0.05F}}, {PieceBuildSeconds * 0.7F, {1.15F, 1.15F, 1.15F}}, {PieceBuildSeconds, {1, 1, 1}}});
	return clip;
}

// One piece per quest index on a grid over the yard, each with its build clip switched off.
GameLogic::LobbyElementsOpener& BuildPieces(engine::Runtime& runtime, int count)
{
	// The root is left at the origin, so the local positions given to the pieces equal the world
	// positions of the plots drawn by the lobby world.
	engine::GameObject& root = runtime.CreateGameObject("LobbyPieces");
	// One read-only clip is shared by the pieces; each has its own player.
	const auto clip = BuildClip();
	std::vector<std::unique_ptr<GameLogic::LobbyElement>> elements;
	for (int i = 0; i < count; ++i) {
		engine::GameObject& piece = Visuals::LobbyPieceLook::Build(root.transform(), i);
		// A piece shows and hides by its mesh renderers only; a ground shadow would stay behind.
		for (auto* shadow : piece.GetComponentsInChildren<engine::DecalProjector>(true))
			shadow->SetEnabled(false);
		// Each piece stands on its plot with its front to the camera.
		piece.transform().SetLocalPosition(LobbyPlotPosition(i));
		// The half turn faces the pieces towards negative z, where the lobby camera stands.
		piece.transform().SetLocalEulerAngles({0.0F, 180.0F, 0.0F});
		auto& director = piece.AddComponent<engine::ClipPlayer>(clip);
		// Switched off at once, so that the pieces do not all play their build when the lobby
		// opens.
		director.SetEnabled(false);
		// The elements are added in index order, which is what lets a quest's index find its
		// piece. The renderers are collected with inactive children included, so hidden parts are
		// switched along with the rest.
		elements.push_back(std::make_unique<GameLogic::LobbyElement>(
			nullptr, &director, PieceBuildSeconds, piece.GetComponentsInChildren<engine::MeshRenderer>(true)));
	}
	// The list holds unique pointers, so it is moved and the opener becomes the owner of the
	// elements.
	return runtime.CreateGameObject("LobbyElementsOpener").AddComponent<GameLogic::LobbyElementsOpener>(std::move(elements));
}

// Two states driven by one bool: while it is true the HUD goes to Open and scales up to 1, while
// false it goes to Closed and scales down to 0, in a quarter of a second either way. The flag
// starts true, so the lobby begins with its HUD shown.
std::shared_ptr<const engine::AnimatorController> HudController()
{
	auto shown = std::make_shared<engine::AnimationClip>("HudShown", 0.25F);
	// The curve finds its target by name: "HudPanel" must match the child that BuildHud creates
	// under the canvas carrying the animator. Scaling that panel takes the counters and buttons
	// with it.
	shown->AddCurve("HudPanel", engine::CurveProperty::LocalScale, {{0.0F, {0, 0, 0}}, {0.25F, {1, 1, 1}}});
	auto hidden = std::make_shared<engine::AnimationClip>("HudHidden", 0.25F);
	hidden->AddCurve("HudPanel", engine::CurveProperty::LocalScale, {{0.0F, {1, 1, 1}}, {0.25F, {0, 0, 0}}});
	auto controller = std::make_shared<engine::AnimatorController>();
	controller->AddBool(GameLogic::LobbyUIAnimator::IsOpenName, true);
	controller->AddState("Open", shown).AddState("Closed", hidden);
	controller->AddTransition("Open", "Closed").IfNot(GameLogic::LobbyUIAnimator::IsOpenName);
	controller->AddTransition("Closed", "Open").If(GameLogic::LobbyUIAnimator::IsOpenName);
	return controller;
}

// Gives an object the rounded panel in one colour. The sprite is sliced, so its corners keep their
// shape on wide and narrow boxes alike. The image is returned for callers that go on to change it,
// such as those that turn off its raycast.
engine::Image& AddImage(engine::GameObject& object, Color color)
{
	auto& image = object.AddComponent<engine::Image>();
	image.SetSprite(engine::Sprite{engine::SpriteLibrary::RoundedPanel});
	image.SetType(engine::ImageType::Sliced);
	image.SetColor(color);
	return image;
}

// The hearts panel at the top right: the count, the time to the next heart, and the plus button
// that the display shows only while no heart is left.
void BuildHearts(engine::GameObject& panel)
{
	// Icon, count, timer and the plus button all inside the pill, the plus at its right end.
	engine::GameObject& hearts = AddUiChild(panel, "Hearts", {340.0F, 110.0F}, {300.0F, 840.0F});
	// The pill is 340 wide, so its contents must stay within -170 and 170: the icon covers -170 to
	// -74, the count -83 to -13, the timer -15 to 115 and the plus 94 to 166.
	AddImage(hearts, Color{0.12F, 0.12F, 0.18F, 0.6F});
	AddIcon(hearts, "HeartIcon", Icons::Heart, {96.0F, 96.0F}, {-122.0F, 0.0F});
	GameLogic::HeartUI::Parts parts;
	parts.heartCountText = &AddLabel(hearts, "HeartCount", "0", {70.0F, 100.0F}, {-48.0F, 0.0F}, 64.0F, Color::Hex(0xFFFFFF));
	parts.heartCountText->SetEffect(engine::TextEffect::Outline, NumberOutline, 4.0F);
	parts.timerText = &AddLabel(hearts, "HeartTimer", "", {130.0F, 90.0F}, {50.0F, 0.0F}, 42.0F, Color::Hex(0xFFFFFF));
	parts.timerText->SetEffect(engine::TextEffect::Outline, NumberOutline, 3.0F);
	engine::GameObject& plus = AddUiChild(hearts, "PlusButton", {72.0F, 72.0F}, {130.0F, 0.0F});
	auto& plusImage = plus.AddComponent<engine::Image>();
	plusImage.SetSprite(engine::Sprite{Icons::Plus});
	plusImage.SetPreserveAspect(true);
	plus.AddComponent<engine::Button>();
	parts.plusButton = &plus.AddComponent<Infastructure::ButtonWraper>();
	// Added after the texts and the button, since it is handed pointers to them.
	hearts.AddComponent<GameLogic::HeartUI>(parts);
}

void BuildPlayButton(engine::GameObject& panel)
{
	engine::GameObject& play = AddUiChild(panel, "PlayButton", {460.0F, 170.0F}, {0.0F, -750.0F});
	AddImage(play, Color::Hex(0x6CC24A));
	play.AddComponent<engine::Button>();
	play.AddComponent<GameLogic::PlayButton>();
	// The label ignores raycasts, so a tap on the word reaches the button's image beneath it.
	AddLabel(play, "Label", "Play", {420.0F, 130.0F}, {0.0F, 6.0F}, 84.0F, Color::Hex(0xFFFFFF)).SetRaycastTarget(false);
}

// The lobby's own quest progress under the counters: its bar takes the quest giver from the lobby's scope.
void BuildQuestProgress(engine::GameObject& panel)
{
	engine::GameObject& bar = AddUiChild(panel, "CompletedQuestProgressBarInjected", {600.0F, 56.0F}, {0.0F, 730.0F});
	AddImage(bar, Color{0.12F, 0.12F, 0.18F, 0.6F}).SetRaycastTarget(false);
	engine::GameObject& fill = AddUiChild(bar, "Fill", {0.0F, 0.0F});
	engine::RectTransform& fillRect = engine::RectTransform::Ensure(fill);
	// Anchored to the bar's corners with no extra size, the fill follows the bar's own size and
	// needs no width of its own.
	fillRect.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
	AddImage(fill, Color::Hex(0x6CC24A)).SetRaycastTarget(false);
	auto& slider = bar.AddComponent<engine::Slider>();
	// The slider is a display here, so the player must not be able to drag it.
	slider.SetInteractable(false);
	slider.SetFillRect(&fillRect);
	engine::Text& text = AddLabel(bar, "Text", "", {300.0F, 56.0F}, {0.0F, 0.0F}, 40.0F, Color::Hex(0xFFFFFF));
	text.SetRaycastTarget(false);
	bar.AddComponent<GameLogic::CompletedQuestProgressBarInjected>(&text, &slider);
}

// Carries the HUD parts that BuildLobby wires to other objects afterwards. The pointers own
// nothing; the components and the button live with the scene's objects.
struct Hud {
	GameLogic::StarCounter* starCounter = nullptr;
	GameLogic::LobbyUIAnimator* animator = nullptr;
	engine::GameObject* questButton = nullptr;
};

Hud BuildHud(engine::Runtime& runtime)
{
	engine::GameObject& canvasObject = runtime.CreateGameObject("LobbyCanvas");
	canvasObject.AddComponent<engine::Canvas>();
	canvasObject.AddComponent<ButtonSkin>();
	engine::GameObject& panel = AddStretchedChild(canvasObject, "HudPanel");
	Hud hud;
	// The inner call runs first, so the animator is on the canvas before the component that is
	// given its pointer. Both sit on the canvas and not on the panel, which the clips scale to
	// zero.
	hud.animator = &canvasObject.AddComponent<GameLogic::LobbyUIAnimator>(&canvasObject.AddComponent<engine::Animator>(HudController()));

	engine::GameObject& stars = AddUiChild(panel, "Stars", {260.0F, 110.0F}, {-340.0F, 840.0F});
	AddImage(stars, Color{0.12F, 0.12F, 0.18F, 0.6F});
	engine::Text& starText = AddLabel(stars, "StarCount", "0", {200.0F, 100.0F}, {30.0F, 0.0F}, 64.0F, Color::Hex(0xFFD54A));
	starText.SetEffect(engine::TextEffect::Outline, NumberOutline, 4.0F);
	AddIcon(stars, "StarIcon", Icons::Star, {96.0F, 96.0F}, {-90.0F, 0.0F});
	hud.starCounter = &stars.AddComponent<GameLogic::StarCounter>(&starText);
	BuildHearts(panel);
	BuildQuestProgress(panel);
	BuildPlayButton(panel);

	// The quest button spans x 280 to 510, which leaves 50 units to the play button's right edge
	// at 230 and 30 to the screen's edge at 540.
	engine::GameObject& questButton = AddUiChild(panel, "QuestButton", {230.0F, 150.0F}, {395.0F, -750.0F});
	AddImage(questButton, Color::Hex(0xF5A623));
	questButton.AddComponent<engine::Button>();
	questButton.AddComponent<GameLogic::OpenQuestPopupButton>();
	AddLabel(questButton, "Label", "Quests", {200.0F, 110.0F}, {0.0F, 4.0F}, 56.0F, Color::Hex(0xFFFFFF)).SetRaycastTarget(false);
	// The badge hangs over the button's top right corner: its right edge is at 138 and its top at
	// 103, against 115 and 75 for the button.
	engine::GameObject& badge = AddUiChild(questButton, "AvaibleQuestMark", {76.0F, 76.0F}, {100.0F, 65.0F});
	engine::Image& badgeImage = AddImage(badge, Color::Hex(0xE5484D));
	// The badge lies on top of the button, so it must let taps through to it.
	badgeImage.SetRaycastTarget(false);
	engine::Text& badgeCount = AddLabel(badge, "Count", "", {80.0F, 80.0F}, {0.0F, 0.0F}, 48.0F, Color::Hex(0xFFFFFF));
	badgeCount.SetEffect(engine::TextEffect::Outline, NumberOutline, 3.0F);
	badge.AddComponent<GameLogic::AvaibleQuestMark>(&badgeImage, &badgeCount);
	hud.questButton = &questButton;
	BuildLobbyWidgets(panel);
	return hud;
}

// Prefers the quest group bound for the whole project, so the lobby works on the shared one.
// Without such a binding it makes a default group owned by the scene's container, and the callers
// get a valid reference either way.
Data::Quest::QuestGroupData& Quests(engine::SceneContext& scene)
{
	if (auto* quests = scene.runtime.projectContainer().TryResolve<Data::Quest::QuestGroupData>())
		return *quests;
	return scene.container.BindOwned(std::make_unique<Data::Quest::QuestGroupData>());
}

void BuildLobby(engine::SceneContext& scene)
{
	engine::Runtime& runtime = scene.runtime;
	Data::Quest::QuestGroupData& quests = Quests(scene);
	// The world draws one plot per quest and BuildPieces makes the same number of pieces. Both
	// place index i with LobbyPlotPosition: for i = 4 that is the middle column of the second row,
	// at x 0 and z -0.6.
	const engine::Camera& camera = BuildLobbyWorld(runtime, static_cast<int>(quests.size()));
	GameLogic::LobbyElementsOpener& opener = BuildPieces(runtime, static_cast<int>(quests.size()));
	BuildPlotQuestIcons(runtime, quests, opener);
	const Hud hud = BuildHud(runtime);

	// The stars fly in world space: from a point in front of the camera to one below the counter.
	const engine::Transform& eye = camera.transform();
	engine::GameObject& center = runtime.CreateGameObject("StarsCenter");
	center.transform().SetPosition(eye.position() + eye.forward() * 8.0F);
	engine::GameObject& counterPlace = runtime.CreateGameObject("StarCounterPlace");
	// The offset is along the world's axes, which works because the camera is not turned sideways.
	// The centre comes out near (0, 8.5, -13.0) and this point near (-2.6, 12.1, -13.0), up and to
	// the left, where the star counter is. Both are worked out once and would not follow a camera
	// that moved.
	counterPlace.transform().SetPosition(eye.position() + eye.forward() * 8.0F + Vector3{-2.6F, 3.6F, 0.0F});
	GameLogic::StarsEffectDisplayer::Settings stars;
	stars.centerObject = &center;
	auto& displayer = runtime.CreateGameObject("StarsEffectDisplayer").AddComponent<GameLogic::StarsEffectDisplayer>(stars);
	runtime.CreateGameObject("ShowGivenStars").AddComponent<GameLogic::ShowGivenStars>(hud.starCounter, &counterPlace);
	runtime.CreateGameObject("QuestCompleteHandler").AddComponent<GameLogic::QuestCompleteHandler>(&opener, hud.animator);
	BuildLobbyTutorial(runtime, *hud.questButton);

	// The installer itself is local and gone after this function. What it is given, the quest
	// group and the displayer, outlives it, and the displayer must have been created by now.
	GameLogic::LobbyBootstrapInstaller installer;
	installer.questGroupData = &quests;
	installer.starsDisplayer = &displayer;
	installer.InstallBindings(scene.container);
}

}

void RegisterLobbyScene(engine::Runtime& runtime)
{
	// Registering builds nothing yet. The lambda captures nothing and works on the scene context
	// it is handed, so no state is carried from one load to the next.
	runtime.scenes().Register(LobbySceneName, [](engine::SceneContext& scene) { BuildLobby(scene); });
}

}
