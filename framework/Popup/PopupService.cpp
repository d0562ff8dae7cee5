/*
 * Keeps the open popups in _popups, oldest first, with _current as the one on top. A show loads
 * the popup through the assets loader and hands it to ShowPopup, which updates both fields, deals
 * with the previous popup and subscribes to the new one's events. Closing comes back through
 * OnOnePopupClosedHandler, which drops the entry, brings back the newest one left and disposes the
 * closed popup. Awake must have found a loader before anything can be shown.
 */
#include "framework/Popup/PopupService.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/Popup/IPopupAssetsLoader.h"

#include <algorithm>

namespace Kestrane::Infastructure {

PopupService::PopupService(engine::GameObject* popupAssetsLoaderObject)
	: popupAssetsLoaderObject(popupAssetsLoaderObject)
{
}

void PopupService::Awake()
{
	engine::GameObject* loaderObject = popupAssetsLoaderObject.Get();
	if (loaderObject == nullptr) {
		engine::Log::Error("PopupService initialization error! Attached wrong asset loader");
		return;
	}
	_popupAssetsLoader = loaderObject->TryGetComponent<IPopupAssetsLoader>();
	if (!_popupAssetsLoader) {
		engine::Log::Error("PopupService initialization error! Attached asset loader doesn't have any suitable provider");
		return;
	}
}

engine::Task<engine::Ref<Popup>> PopupService::ShowPopupAsync(POPUP popupId, PopupShow option, PopupData data)
{
	engine::Log::Info("Show PopUp: " + ToString(popupId));
	return LoadAndShow(popupId, option, std::move(data), PopupType::Of<Popup>());
}

engine::Task<engine::Ref<Popup>> PopupService::ShowTypedPopupAsync(
	POPUP popupId, PopupShow option, PopupData data, PopupType type)
{
	return LoadAndShow(popupId, option, std::move(data), std::move(type));
}

engine::Task<engine::Ref<Popup>> PopupService::LoadAndShow(
	POPUP popupId, PopupShow option, PopupData data, PopupType type)
{
	const engine::Ref<PopupService> self(this);
	engine::Ref<Popup> popup;
	// Without a loader the handle stays empty, so ShowPopup logs an error and the caller gets an
	// empty handle.
	if (IPopupAssetsLoader* loader = _popupAssetsLoader.Get())
		popup = co_await loader->LoadPopupAsync(popupId, option, std::move(type));
	// The service may have gone with the run while the load was pending.
	if (!self)
		co_return engine::Ref<Popup>();
	// Worked out before ShowPopup, because a successful show sets _current and would then look
	// like a refusal.
	const bool refused = option == PopupShow::DONT_SHOW_IF_OTHERS_SHOWING && popup && _current;
	ShowPopup(popup.Get(), option, data);
	co_return refused ? engine::Ref<Popup>() : popup;
}

Popup* PopupService::ShowPopup(Popup* popup, PopupShow option, const PopupData& data)
{
	if (popup == nullptr) {
		engine::Log::Error("PopupManager: Try to show null popup!");
		return nullptr;
	}
	if (popup == _current.Get()) {
		engine::Log::Error("PopupManager: Try to show current popup!");
		return nullptr;
	}
	if (option == PopupShow::DONT_SHOW_IF_OTHERS_SHOWING && _current) {
		// The popup was loaded before it could be refused, so it has to be handed back here.
		if (IPopupAssetsLoader* loader = _popupAssetsLoader.Get())
			loader->DisposePopup(*popup);
		return nullptr;
	}
	const engine::Ref<Popup> previous = _current;
	// Set, and the new entry added, before the previous popup closes. With A and B open and C
	// replacing B, the list goes from A, B, C to A, C: B is no longer current when its handler
	// runs, so A is not brought back, and the list is not empty, so OnAllPopupsClosed is not
	// raised.
	_current = popup;
	if (option != PopupShow::SHOW_PREVIOUS)
		_popups.emplace_back(popup);
	if (Popup* shownBefore = previous.Get()) {
		if (option == PopupShow::STACK)
			shownBefore->TemporarilyHide();
		else if (option == PopupShow::REPLACE_CURRENT)
			shownBefore->Close();
	}
	// A popup brought back by SHOW_PREVIOUS is still listed and subscribed from its first show;
	// doing either again would duplicate it.
	if (option != PopupShow::SHOW_PREVIOUS) {
		popup->OnPopupOpened.Add(this, &PopupService::OnOnePopupOpenedHandler);
		popup->OnPopupClosed.Add(this, &PopupService::OnOnePopupClosedHandler);
	}
	if (option == PopupShow::SHOW_PREVIOUS)
		popup->UnHide();
	else
		popup->Show(data);
	return popup;
}

void PopupService::OnOnePopupOpenedHandler(Popup& popup)
{
	(void)popup;
}

void PopupService::OnOnePopupClosedHandler(Popup& popup)
{
	// Popup::Close raises OnPopupClosed twice, so unsubscribing first keeps this handler to one
	// run per show.
	popup.OnPopupClosed.Remove(this, &PopupService::OnOnePopupClosedHandler);
	popup.OnPopupOpened.Remove(this, &PopupService::OnOnePopupOpenedHandler);
	if (&popup == _current.Get()) {
		// Cleared first so that _current is null if no popup remains. With A and B open, closing B
		// leaves A in the list, and A is unhidden and becomes current.
		_current.Reset();
		RemoveFirst(popup);
		ShowNewestRemaining(popup);
	} else {
		RemoveFirst(popup);
	}
	// Tested after ShowNewestRemaining, which may itself empty the list by dropping dead entries.
	if (_popups.empty())
		OnAllPopupsClosed.Raise();
	if (IPopupAssetsLoader* loader = _popupAssetsLoader.Get())
		loader->DisposePopup(popup);
}

void PopupService::ShowNewestRemaining(Popup& closed)
{
	// Entries destroyed by a scene change are dropped on the way down to the newest living one.
	while (!_popups.empty() && !_popups.back())
		_popups.pop_back();
	if (_popups.empty())
		return;
	Popup* newest = _popups.back().Get();
	// A reused popup can be listed twice, so the newest entry may still be the one now closing; it
	// is not shown again.
	if (newest != &closed)
		ShowPopup(newest, PopupShow::SHOW_PREVIOUS, {});
}

void PopupService::RemoveFirst(const Popup& popup)
{
	const auto found = std::find_if(
		_popups.begin(), _popups.end(), [&](const engine::Ref<Popup>& entry) { return entry.Address() == &popup; });
	if (found != _popups.end())
		_popups.erase(found);
}

void PopupService::CloseAllPopups()
{
	engine::Log::Info("PopupManager: CloseAllPopups");
	if (_popups.empty()) {
		engine::Log::Info("PopupManager: No open popups");
		return;
	}
	// The list is moved out and the state reset before any disposal, so code reacting to it sees
	// no open popups. Popups go straight to the loader, newest first, without Popup::Close, so no
	// close sound plays, and OnAllPopupsClosed is raised once at the end.
	const std::vector<engine::Ref<Popup>> closing = std::move(_popups);
	_popups = {};
	_current.Reset();
	for (auto entry = closing.rbegin(); entry != closing.rend(); ++entry) {
		Popup* popup = entry->Get();
		if (popup == nullptr)
			continue;
		// A reused (in-scene) popup must not keep this show's subscriptions into its next show.
		popup->OnPopupClosed.Remove(this, &PopupService::OnOnePopupClosedHandler);
		popup->OnPopupOpened.Remove(this, &PopupService::OnOnePopupOpenedHandler);
		if (IPopupAssetsLoader* loader = _popupAssetsLoader.Get())
			loader->DisposePopup(*popup);
	}
	OnAllPopupsClosed.Raise();
}

void PopupService::CloseCurrentPopup()
{
	engine::Log::Info("PopupManager: CloseCurrentPopup");
	if (Popup* current = _current.Get())
		current->Close();
	else
		engine::Log::Error("PopupManager: CloseCurrentPopup > current is null");
}

// Looks at the current popup only; one with this id lower in the list stays open.
void PopupService::ClosePopup(POPUP type)
{
	Popup* current = _current.Get();
	if (current != nullptr && current->GetID() == type)
		current->Close();
}

}
