#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "framework/Popup/IPopupService.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace Kestrane::Infastructure {

class IPopupAssetsLoader;

/// The one popup service of the run: loads popups through its loader, keeps the open list and the
/// current popup, treats the previous popup by the show option and brings it back when the current
/// one closes. Bound project-wide as IPopupService; its object is kept across scene loads.
class PopupService final : public engine::Component, public IPopupService {
public:
	/// `popupAssetsLoaderObject` must carry one component implementing IPopupAssetsLoader.
	explicit PopupService(engine::GameObject* popupAssetsLoaderObject = nullptr);

	using IPopupService::ShowPopupAsync;
	engine::Task<engine::Ref<Popup>> ShowPopupAsync(POPUP popupId, PopupShow option, PopupData data) override;
	void CloseAllPopups() override;
	void CloseCurrentPopup() override;
	void ClosePopup(POPUP type) override;
	[[nodiscard]] int GetOpenPopupsCount() const override { return static_cast<int>(_popups.size()); }
	[[nodiscard]] Popup* GetCurrentPopup() const override { return _current.Get(); }

	/// Shows an already loaded popup under the option's rules; null when it was not shown.
	Popup* ShowPopup(Popup* popup, PopupShow option, const PopupData& data);

	/// The loader in use, or null when the service was set up without one.
	[[nodiscard]] IPopupAssetsLoader* loader() const { return _popupAssetsLoader.Get(); }
	/// The open list, oldest first (entries may be gone after a scene change until the next close).
	[[nodiscard]] const std::vector<engine::Ref<Popup>>& openPopups() const { return _popups; }

	engine::Event<> OnAllPopupsClosed;

protected:
	void Awake() override;

	engine::Task<engine::Ref<Popup>> ShowTypedPopupAsync(
		POPUP popupId, PopupShow option, PopupData data, PopupType type) override;

private:
	engine::Task<engine::Ref<Popup>> LoadAndShow(POPUP popupId, PopupShow option, PopupData data, PopupType type);
	void OnOnePopupOpenedHandler(Popup& popup);
	void OnOnePopupClosedHandler(Popup& popup);
	void ShowNewestRemaining(Popup& closed);
	void RemoveFirst(const Popup& popup);

	engine::Ref<engine::GameObject> popupAssetsLoaderObject;
	engine::Ref<IPopupAssetsLoader> _popupAssetsLoader;
	engine::Ref<Popup> _current;
	std::vector<engine::Ref<Popup>> _popups;
};

}
