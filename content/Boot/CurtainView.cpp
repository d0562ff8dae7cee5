/*
 * Builds the loading overlay as two alternative looks under one canvas, then hands their parts to
 * a LoadingCurtain component on the root. The looks start inactive while the root stays active, so
 * the component is there before either look is shown. It gets raw pointers to parts under its own
 * root, and shares ownership of the display data.
 */
#include "content/Boot/CurtainView.h"

#include "content/Boot/UiLayout.h"
#include "content/Popups/PopupFrame.h"
#include "content/Style/UiStyle.h"
#include "framework/Infrastracture/LoadingCurtain.h"
#include "framework/Infrastracture/LoadingCurtainDisplayData.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Kestrane::Content {

namespace {

using engine::Color;

// Full-screen background that also catches every tap while the look is shown.
engine::Image& AddBackdrop(engine::GameObject& look, Color color)
{
	auto& backdrop = AddStretchedChild(look, "Backdrop").AddComponent<engine::Image>();
	backdrop.SetColor(color);
	return backdrop;
}

// The lower third is a meadow, so the first screen already looks like the farm the lobby shows.
void AddGrass(engine::GameObject& look)
{
	engine::GameObject& grass = look.runtime().CreateGameObject("Grass", &look.transform());
	engine::RectTransform& rect = engine::RectTransform::Ensure(grass);
	// The anchors span the full width and the bottom 36% of the look; with no size delta the
	// meadow scales with the screen.
	rect.SetAnchors({0.0F, 0.0F}, {1.0F, 0.36F});
	rect.SetSizeDelta({0.0F, 0.0F});
	auto& image = grass.AddComponent<engine::Image>();
	image.SetColor(Color::Hex(0x7CC95A));
	// Lets a tap on the grass go on to the backdrop, which is the part meant to catch it.
	image.SetRaycastTarget(false);
}

engine::Slider& BuildFillBar(engine::GameObject& look)
{
	engine::GameObject& bar = AddUiChild(look, "FillBar", {760.0F, 56.0F}, {0.0F, -520.0F});
	AddPanel(bar, Color::Hex(0x5A3A1E));
	engine::GameObject& fill = AddStretchedChild(bar, "Fill");
	AddPanel(fill, Color::Hex(0xF2B33D));
	auto& slider = bar.AddComponent<engine::Slider>();
	// The bar only shows progress, so the player must not be able to drag it.
	slider.SetInteractable(false);
	slider.SetFillRect(&engine::RectTransform::Ensure(fill));
	slider.SetValue(0.0F);
	return slider;
}

}

Infastructure::LoadingCurtain& CreateLoadingCurtain(
	engine::Runtime& runtime, std::shared_ptr<const Infastructure::LoadingCurtainDisplayData> data)
{
	engine::GameObject& root = runtime.CreateGameObject("LoadingCurtain");
	auto& canvas = root.AddComponent<engine::Canvas>();
	canvas.SetSortOrder(CurtainSortOrder);
	auto& group = root.AddComponent<engine::CanvasGroup>();
	// While both looks are off, this topmost canvas must not take taps meant for what lies below.
	group.SetBlocksRaycasts(false);

	engine::GameObject& game = AddStretchedChild(root, "GameCurtain");
	AddBackdrop(game, Color::Hex(0x8FD3F4));
	AddGrass(game);
	auto& title = AddLabel(game, "Title", "Farm Shuttle", {900.0F, 160.0F}, {0.0F, 300.0F}, 120.0F, Color::White());
	title.SetEffect(engine::TextEffect::Outline, Style::LabelOutline, 6.0F);
	engine::Slider& slider = BuildFillBar(game);
	game.SetActive(false);

	// Measured from the centre, the picture spans y 670 to -150, the tip -220 to -440 and the
	// loading label -570 to -670, so the three do not overlap.
	engine::GameObject& transition = AddStretchedChild(root, "TransitionCurtain");
	AddBackdrop(transition, Color::Hex(0xFFF6E5));
	auto& picture = AddUiChild(transition, "Picture", {820.0F, 820.0F}, {0.0F, 260.0F}).AddComponent<engine::Image>();
	picture.SetPreserveAspect(true);
	auto& tip = AddLabel(transition, "Tip", "", {900.0F, 220.0F}, {0.0F, -330.0F}, 46.0F, Color::Hex(0x5A3A1E));
	// AddLabel has already set the display face, so this has to come after it.
	tip.SetFont(engine::FontFace::Body);
	auto& loading = AddLabel(transition, "Loading", "Loading...", {600.0F, 100.0F}, {0.0F, -620.0F}, 60.0F, Color::Hex(0x3B7DD8));
	transition.SetActive(false);

	auto& curtain = root.AddComponent<Infastructure::LoadingCurtain>();
	// The component knows only the parts assigned here; the title, the grass and the backdrops are
	// fixed scenery that it gets no pointer to.
	curtain.transitionCurtain = &transition;
	curtain.gameCurtain = &game;
	curtain.canvasGroup = &group;
	curtain.loading = &loading;
	curtain.slider = &slider;
	curtain.tip = &tip;
	curtain.image = &picture;
	curtain.data = std::move(data);
	return curtain;
}

}
