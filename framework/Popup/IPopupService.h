#pragma once
#include "engine/Ref.h"
#include "engine/Task.h"
#include "framework/Popup/IPopupAssetsLoader.h"
#include "framework/Popup/Popup.h"
#include "framework/Popup/UIConstants.h"

namespace Kestrane::Infastructure {

/// Shows popups by id with a show option, closes the current one or all, and counts the open ones.
/// The returned tasks finish on the main thread; a load that fails yields an empty handle, so every
/// caller checks the handle before using the popup.
class IPopupService {
public:
	virtual ~IPopupService() = default;

	virtual engine::Task<engine::Ref<Popup>> ShowPopupAsync(POPUP popupId, PopupShow option, PopupData data) = 0;
	template <class TPopup>
	engine::Task<engine::Ref<TPopup>> ShowPopupAsync(POPUP popupId, PopupShow option, PopupData data);
	virtual void CloseAllPopups() = 0;
	virtual void CloseCurrentPopup() = 0;
	virtual void ClosePopup(POPUP type) = 0;
	[[nodiscard]] virtual int GetOpenPopupsCount() const = 0;
	/// The current popup, or null.
	[[nodiscard]] virtual Popup* GetCurrentPopup() const = 0;

protected:
	/// The typed show: loads the popup as `type` and shows it.
	virtual engine::Task<engine::Ref<Popup>> ShowTypedPopupAsync(
		POPUP popupId, PopupShow option, PopupData data, PopupType type) = 0;
};

template <class TPopup>
engine::Task<engine::Ref<TPopup>> IPopupService::ShowPopupAsync(POPUP popupId, PopupShow option, PopupData data)
{
	engine::Ref<Popup> popup = co_await ShowTypedPopupAsync(popupId, option, std::move(data), PopupType::Of<TPopup>());
	co_return engine::Ref<TPopup>(dynamic_cast<TPopup*>(popup.Get()));
}

}
