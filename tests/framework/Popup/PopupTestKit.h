/*
 * Journal entries have the form "what:object name", so popups and a loader that point at one
 * Journal leave a single ordered trace a test can compare. A load finds its popup by id, either
 * within the call or, when deferred is set, after waiting in pending until the test calls
 * Complete. Both ways go through Find, which initialises the popup with the requested id before
 * handing it out.
 */
#pragma once
// Shared pieces of the popup tests: a popup that writes what happens to it into a journal, and a loader
// that hands out prepared popups at once or when a test completes the load.
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/TaskCompletionSource.h"
#include "framework/Popup/IPopupAssetsLoader.h"
#include "framework/Popup/Popup.h"

#include <map>
#include <string>
#include <vector>

namespace PopupTestKit {

using Kestrane::Infastructure::Popup;
using Kestrane::Infastructure::PopupData;
using Kestrane::Infastructure::POPUP;
using Kestrane::Infastructure::PopupShow;
using Kestrane::Infastructure::PopupType;

using Journal = std::vector<std::string>;

class JournalPopup : public Popup {
public:
	// The entry is written before the base call, so whatever the base call journals comes after
	// it; the other overrides keep this order.
	void Show(const PopupData& data) override
	{
		Write("show");
		Popup::Show(data);
	}
	void Close() override
	{
		Write("close");
		Popup::Close();
	}
	void UnHide() override
	{
		Write("unhide");
		Popup::UnHide();
	}
	void TemporarilyHide() override
	{
		Write("hide");
		Popup::TemporarilyHide();
	}
	void Write(const std::string& what) const
	{
		if (journal != nullptr)
			journal->push_back(what + ":" + gameObject().name());
	}

	Journal* journal = nullptr;
};

class FakeLoader final : public engine::Component, public Kestrane::Infastructure::IPopupAssetsLoader {
public:
	using IPopupAssetsLoader::LoadPopupAsync;

	engine::Task<engine::Ref<Popup>> LoadPopupAsync(POPUP popupId, PopupShow option, PopupType type) override
	{
		(void)option;
		if (deferred) {
			engine::TaskCompletionSource<engine::Ref<Popup>> done;
			// The coroutine waits on its own source while pending holds a copy; setting a result
			// on that copy is what lets the load finish.
			pending.push_back({popupId, done});
			co_return co_await done.task();
		}
		co_return Find(popupId, type);
	}
	void DisposePopup(Popup& popup) override
	{
		if (journal != nullptr)
			journal->push_back("dispose:" + popup.gameObject().name());
		// The object is only switched off, so it stays in popups and a later load can hand it out
		// again.
		popup.gameObject().SetActive(false);
	}
	engine::Ref<Popup> Find(POPUP popupId, const PopupType& type)
	{
		const auto found = popups.find(popupId);
		// An unknown id and a reference that no longer holds a popup both give an empty Ref, not
		// an error.
		if (found == popups.end() || !found->second)
			return {};
		Popup* typed = type.find ? type.find(found->second->gameObject()) : found->second.Get();
		if (typed != nullptr)
			typed->Init(popupId);
		return engine::Ref<Popup>(typed);
	}
	/// Finishes the pending load at `index` with its prepared popup.
	void Complete(std::size_t index)
	{
		auto& load = pending.at(index);
		// The popup is looked up now, not at request time, so one added to popups in between is
		// found. The entry stays in pending, which keeps the other indexes stable.
		load.second.TrySetResult(Find(load.first, PopupType::Of<Popup>()));
	}

	std::map<POPUP, engine::Ref<Popup>> popups;
	std::vector<std::pair<POPUP, engine::TaskCompletionSource<engine::Ref<Popup>>>> pending;
	bool deferred = false;
	Journal* journal = nullptr;
};

}
