#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "framework/Popup/IPopupAssetsLoader.h"

namespace engine {
class DiContainer;
class GameObject;
class Transform;
}

namespace Kestrane::Infastructure {

/// Makes a new popup object from the catalogue ("Popups/" + the id's name) for each show, under
/// `content`, and injects it (through the active scene's scope when there is one, so popups can reach
/// scene services as well as project ones); disposing releases (destroys) it.
class CatalogPopupAssetsLoader final : public engine::Component, public IPopupAssetsLoader {
public:
	static constexpr const char* PATH = "Popups/";

	explicit CatalogPopupAssetsLoader(engine::Transform* content = nullptr);

	void Construct(engine::DiContainer& container);
	void InjectDependencies(engine::DiContainer& container) override;

	using IPopupAssetsLoader::LoadPopupAsync;
	engine::Task<engine::Ref<Popup>> LoadPopupAsync(POPUP popupId, PopupShow option, PopupType type) override;
	void DisposePopup(Popup& popup) override;

private:
	/// The object whose transform is `content`.
	engine::Ref<engine::GameObject> content;
	engine::DiContainer* _container = nullptr;
};

}
