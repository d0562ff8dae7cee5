/*
 * Serves popups already standing in the scene: a load searches the list for an object named after
 * the id, and disposal deactivates it for reuse.
 */
#include "framework/Popup/InScenePopupAssetsLoader.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Kestrane::Infastructure {

InScenePopupAssetsLoader::InScenePopupAssetsLoader(std::vector<Popup*> scenePopups)
{
	for (Popup* popup : scenePopups)
		popups.emplace_back(popup);
}

engine::Task<engine::Ref<Popup>> InScenePopupAssetsLoader::LoadPopupAsync(POPUP popupId, PopupShow option, PopupType type)
{
	const std::string name = ToString(popupId);
	Popup* placed = nullptr;
	// Entries whose popup is gone are skipped, and the first match wins, so of two objects with
	// the same name the later one is never returned.
	for (const engine::Ref<Popup>& entry : popups) {
		if (Popup* popup = entry.Get(); popup != nullptr && popup->gameObject().name() == name) {
			placed = popup;
			break;
		}
	}
	if (placed == nullptr) {
		engine::Log::Error("PopupsService can't load " + name + " from scene");
		co_return engine::Ref<Popup>();
	}
	Popup* typed = type.find ? type.find(placed->gameObject()) : placed;
	if (typed == nullptr) {
		engine::Log::Error("PopupsService can't find " + type.name + " component on " + name + " template");
		co_return engine::Ref<Popup>();
	}
	if (option == PopupShow::SHOW_OVER)
		typed->transform().SetAsLastSibling();
	typed->Init(popupId);
	// This mark makes ReleasePopupObject return early; without it the first Close would release or
	// destroy the scene's object through DestroyPopup.
	typed->SetOwnedByScene(true);
	co_return engine::Ref<Popup>(typed);
}

void InScenePopupAssetsLoader::DisposePopup(Popup& popup)
{
	popup.gameObject().SetActive(false);
}

}
