#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "framework/Popup/IPopupAssetsLoader.h"

#include <vector>

namespace Kestrane::Infastructure {

/// Popups placed in the scene, found by object name and reused: disposing one only deactivates it.
/// The scene's own composition has injected them.
class InScenePopupAssetsLoader final : public engine::Component, public IPopupAssetsLoader {
public:
	InScenePopupAssetsLoader() = default;
	explicit InScenePopupAssetsLoader(std::vector<Popup*> popups);

	void AddPopup(Popup& popup) { popups.emplace_back(&popup); }

	using IPopupAssetsLoader::LoadPopupAsync;
	engine::Task<engine::Ref<Popup>> LoadPopupAsync(POPUP popupId, PopupShow option, PopupType type) override;
	void DisposePopup(Popup& popup) override;

private:
	std::vector<engine::Ref<Popup>> popups;
};

}
