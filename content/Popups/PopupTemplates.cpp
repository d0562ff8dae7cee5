/*
 * Registers every popup template in the catalogue: it builds the info message and the two test
 * popups itself and leaves the rest to one function per popup group. A template's lambda receives
 * an empty root and fills it by way of BuildPopupFrame. The info message does without panel and
 * blocker, whereas the test popups share one function template that differs only in component
 * type, name, title and tint.
 */
#include "content/Popups/PopupTemplates.h"

#include "content/Popups/BoosterPopupTemplates.h"
#include "content/Popups/LevelPopupTemplates.h"
#include "content/Popups/OutOfLivesPopupTemplate.h"
#include "content/Popups/PopupFrame.h"
#include "content/Popups/QuestPopupTemplate.h"
#include "content/Popups/SettingsPopupTemplate.h"
#include "content/Popups/WinPopupTemplate.h"
#include "engine/Catalogue.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Popup/CloseCurrentPopupButton.h"
#include "framework/Popup/InfoPopup.h"
#include "framework/Popup/TestPopup1.h"
#include "framework/Popup/TestPopup2.h"

#include <string>

namespace Kestrane::Content {

namespace {

using engine::Color;

// The message box spans y from 530 to 750 and the tallest panel, 900 units, ends at 450, so 80
// units stay free between them. A taller popup panel would need the message moved up.
engine::Template InfoPopupTemplate()
{
	return engine::Template{"PopupInfo", [](engine::GameObject& root) {
		PopupFrameOptions frame;
		frame.withPanel = false;
		// A passing message: only its own panel takes taps, the popup under it stays usable.
		frame.modal = false;
		// The returned object is the root itself here, since there is no panel, so the result is
		// not needed.
		BuildPopupFrame(root, frame);
		// Sits on the root, so that it covers the background, icon and text together; InfoPopup
		// receives it among its parts.
		auto& group = root.AddComponent<engine::CanvasGroup>();
		// Above the popup panels (at most 900 units tall, centred), so the buttons of the popup it speaks
		// about stay in reach while it shows.
		engine::GameObject& message = AddUiChild(root, "Message", {940.0F, 220.0F}, {0.0F, 640.0F});
		auto& background = message.AddComponent<engine::Image>();
		background.SetSprite(engine::Sprite{engine::SpriteLibrary::RoundedPanel});
		background.SetType(engine::ImageType::Sliced);
		background.SetColor(Color{0.1F, 0.1F, 0.16F, 0.97F});
		// The icon ends at x -290 and the text starts at -260, inside a box that reaches 470 to
		// either side.
		engine::GameObject& iconObject = AddUiChild(message, "Icon", {140.0F, 140.0F}, {-360.0F, 0.0F});
		auto& icon = iconObject.AddComponent<engine::Image>();
		// Neither the icon nor the text catches taps, so the message's background takes them over
		// its whole area.
		icon.SetRaycastTarget(false);
		engine::GameObject& textObject = AddUiChild(message, "Text", {680.0F, 180.0F}, {80.0F, 0.0F});
		auto& text = textObject.AddComponent<engine::Text>();
		text.SetFontSize(56.0F);
		text.SetColor(Color::White());
		text.SetRaycastTarget(false);
		Infastructure::InfoPopup::Parts parts;
		// No sprite is set on the icon in the template; InfoPopup gets all three pictures along
		// with the Image they are meant for.
		parts.tip = engine::Sprite{InfoTipIcon};
		parts.warning = engine::Sprite{InfoWarningIcon};
		parts.important = engine::Sprite{InfoImportantIcon};
		parts.icon = &icon;
		parts.text = &text;
		parts.canvasGroup = &group;
		root.AddComponent<Infastructure::InfoPopup>(parts);
	}};
}

// TPopup must be a component that can be built without arguments and whose address
// CloseCurrentPopupButton accepts.
template <class TPopup>
engine::Template TestPopupTemplate(std::string name, std::string title, Color tint)
{
	// Title and tint are captured by value because the lambda runs after this function has
	// returned, when references to its parameters would dangle.
	return engine::Template{name, [title, tint](engine::GameObject& root) {
		PopupFrameOptions frame;
		frame.title = title;
		engine::GameObject& panel = BuildPopupFrame(root, frame);
		// The frame has already painted the panel in the common cream colour; this replaces it, so
		// the tint must be set after BuildPopupFrame.
		if (auto* background = panel.TryGetComponent<engine::Image>())
			background->SetColor(tint);
		auto& popup = root.AddComponent<TPopup>();
		engine::GameObject& close = AddUiChild(panel, "CloseButton", {360.0F, 130.0F}, {0.0F, -220.0F});
		auto& image = close.AddComponent<engine::Image>();
		image.SetSprite(engine::Sprite{engine::SpriteLibrary::RoundedPanel});
		image.SetColor(Color::Hex(0x6CC24A));
		close.AddComponent<engine::Button>();
		close.AddComponent<Infastructure::CloseCurrentPopupButton>(&popup);
		engine::GameObject& label = AddUiChild(close, "Label", {340.0F, 110.0F});
		auto& text = label.AddComponent<engine::Text>();
		text.SetText("Close");
		// Lets a tap on the word reach the button under it.
		text.SetRaycastTarget(false);
	}};
}

}

// Each key is "Popups/" followed by the popup's name, the form under which popups are looked up. A
// new popup needs its registration added here or in one of the functions called here.
void RegisterPopupTemplates(engine::Catalogue& catalogue)
{
	catalogue.Register("Popups/PopupInfo", InfoPopupTemplate());
	RegisterQuestPopupTemplate(catalogue);
	RegisterOutOfLivesPopupTemplate(catalogue);
	RegisterWinPopupTemplate(catalogue);
	RegisterSettingsPopupTemplate(catalogue);
	RegisterLevelPopupTemplates(catalogue);
	RegisterBoosterPopupTemplates(catalogue);
	catalogue.Register("Popups/TestPopup1",
		TestPopupTemplate<Infastructure::TestPopup1>("TestPopup1", "Test Popup 1", Color::Hex(0xFFF6E5)));
	catalogue.Register("Popups/TestPopup2",
		TestPopupTemplate<Infastructure::TestPopup2>("TestPopup2", "Test Popup 2", Color::Hex(0xE5F3FF)));
}

}
