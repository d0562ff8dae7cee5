#pragma once
#include "engine/Ref.h"
#include "engine/Task.h"
#include "framework/Popup/Popup.h"
#include "framework/Popup/UIConstants.h"

#include <functional>
#include <string>
#include <typeinfo>

namespace engine {
class GameObject;
}

namespace Kestrane::Infastructure {

/// The popup component type a show asks for: its short name (for messages) and how to find it on an object.
struct PopupType {
	std::string name;
	std::function<Popup*(engine::GameObject&)> find;

	/// The short class name of T ("WinPopup").
	template <class T>
	[[nodiscard]] static PopupType Of();
};

[[nodiscard]] std::string ShortTypeName(const std::type_info& type);

/// Where popups come from: a catalogue (a new object per show) or the scene (reused objects).
class IPopupAssetsLoader {
public:
	virtual ~IPopupAssetsLoader() = default;

	/// Yields the popup with its id set, or an empty handle (after logging) when it cannot be had.
	virtual engine::Task<engine::Ref<Popup>> LoadPopupAsync(POPUP popupId, PopupShow option, PopupType type) = 0;
	virtual void DisposePopup(Popup& popup) = 0;

	template <class TAssetType>
	engine::Task<engine::Ref<TAssetType>> LoadPopupAsync(POPUP popupId, PopupShow option)
	{
		engine::Ref<Popup> popup = co_await LoadPopupAsync(popupId, option, PopupType::Of<TAssetType>());
		co_return engine::Ref<TAssetType>(dynamic_cast<TAssetType*>(popup.Get()));
	}
};

}

#include "engine/GameObject.h"

template <class T>
Kestrane::Infastructure::PopupType Kestrane::Infastructure::PopupType::Of()
{
	return PopupType{ShortTypeName(typeid(T)),
		[](engine::GameObject& object) -> Popup* { return object.TryGetComponent<T>(); }};
}
