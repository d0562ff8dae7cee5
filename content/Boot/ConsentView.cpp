/*
 * Builds the consent question as a dimmed full-screen panel holding a card and two buttons. The
 * canvas and the dialog component sit on the root, while the visible parts hang under the panel,
 * so hiding the panel leaves the dialog active. The caller gets the dialog by reference and can
 * set it up further.
 */
#include "content/Boot/ConsentView.h"

#include "content/Boot/CurtainView.h"
#include "content/Boot/UiLayout.h"
#include "content/Popups/PopupFrame.h"
#include "content/Style/ButtonSkin.h"
#include "content/Style/UiStyle.h"
#include "framework/SDK/Consent/ConsentDialog.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Kestrane::Content {

namespace {

using engine::Color;

engine::Button& AddButton(engine::GameObject& parent, const std::string& name, const std::string& label,
	engine::Vector2 position, Color color)
{
	engine::GameObject& object = AddUiChild(parent, name, {340.0F, 130.0F}, position);
	AddPanel(object, color);
	// The label is 20 units smaller than the button each way, which leaves a margin of 10 on every
	// side.
	AddLabel(object, "Label", label, {320.0F, 110.0F}, {0.0F, 0.0F}, 52.0F, Color::White());
	return object.AddComponent<engine::Button>();
}

}

Infastructure::ConsentDialog& CreateConsentDialog(engine::Runtime& runtime)
{
	engine::GameObject& root = runtime.CreateGameObject("ConsentDialog");
	// This comes to 1010 against the curtain's 1000, so the question shows even while the curtain
	// is up.
	root.AddComponent<engine::Canvas>().SetSortOrder(CurtainSortOrder + 10);
	engine::GameObject& panel = AddStretchedChild(root, "Panel");
	panel.AddComponent<engine::Image>().SetColor(Color{0.0F, 0.0F, 0.0F, 0.6F});
	engine::GameObject& card = AddUiChild(panel, "Card", {900.0F, 760.0F});
	auto& cardImage = card.AddComponent<engine::Image>();
	cardImage.SetSprite(engine::Sprite{Style::PopupPicture});
	cardImage.SetType(engine::ImageType::Sliced);
	cardImage.SetColor(Style::PanelCream);
	AddLabel(card, "Title", "Your privacy", {820.0F, 120.0F}, {0.0F, 270.0F}, 70.0F, Style::InkBrown);
	AddLabel(card, "Question",
		"We would like to use analytics and personalised advertisements to improve the game. Do you agree?",
		{820.0F, 300.0F}, {0.0F, 40.0F}, 44.0F, Style::InkBrown);
	// The centres are 380 apart and each button is 340 wide, which leaves a gap of 40.
	engine::Button& accept = AddButton(card, "Accept", "Accept", {190.0F, -250.0F}, Style::Green);
	engine::Button& decline = AddButton(card, "Decline", "Decline", {-190.0F, -250.0F}, Style::Grey);
	root.AddComponent<ButtonSkin>();
	panel.SetActive(false);

	auto& dialog = root.AddComponent<Infastructure::ConsentDialog>();
	// Accept goes before decline; both have the same type, so swapping them would compile and
	// reverse the answers.
	dialog.SetPanel(panel, accept, decline);
	return dialog;
}

}
