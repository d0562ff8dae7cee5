/*
 * Registers a builder for the settings popup, which puts two switches and a close button on a
 * framed panel. The shared widget helpers make the views, and the popup component on the root
 * receives the finished switches.
 */
#include "content/Popups/SettingsPopupTemplate.h"

#include "content/Popups/OutcomeIcons.h"
#include "content/Popups/PopupFrame.h"
#include "content/Popups/WidgetViews.h"
#include "framework/Popup/CloseCurrentPopupButton.h"
#include "interface/UILogic/Popup/SettingsPopup.h"
#include "interface/UILogic/Popup/ToggleButton.h"

#include "engine/Catalogue.h"
#include "engine/GameObject.h"

namespace Kestrane::Content {

namespace {

engine::Template SettingsPopupTemplate()
{
	return engine::Template{"PopupSettings", [](engine::GameObject& root) {
		PopupFrameOptions frame;
		frame.title = "Settings";
		frame.panelSize = {860.0F, 620.0F};
		engine::GameObject& panel = BuildPopupFrame(root, frame);
		// The popup's constructor takes two pointers of the same type, so swapping the sound and
		// vibration switches would still compile.
		GameLogic::ToggleButton& sounds = AddToggle(panel, "SoundsToggle", "Sound", {0.0F, 40.0F}, SoundOnIcon, SoundOffIcon);
		GameLogic::ToggleButton& haptics =
			AddToggle(panel, "HapticsToggle", "Vibration", {0.0F, -150.0F}, VibroOnIcon, VibroOffIcon);
		auto& popup = root.AddComponent<GameLogic::SettingsPopup>(&sounds, &haptics);
		engine::GameObject& close = AddPictureButton(panel, "CloseButton", Icons::Close, {110.0F, 110.0F}, {-350.0F, 230.0F});
		// Needs the popup's address, so it is attached after the popup component.
		close.AddComponent<Infastructure::CloseCurrentPopupButton>(&popup);
	}};
}

}

void RegisterSettingsPopupTemplate(engine::Catalogue& catalogue)
{
	catalogue.Register("Popups/PopupSettings", SettingsPopupTemplate());
}

}
