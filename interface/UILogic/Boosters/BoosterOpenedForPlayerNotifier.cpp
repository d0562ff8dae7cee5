/*
 * Listens to a set of booster buttons and shows a popup the first time one of them reports its
 * booster as opened for the player. Construct takes the services and adopts the list of announced
 * indices from the progress, if it is loaded; enabling subscribes to the buttons. A report then
 * passes IsNotified and goes to Announce, which waits for the popup and adds the index to that
 * shared list.
 */
#include "interface/UILogic/Boosters/BoosterOpenedForPlayerNotifier.h"

#include "interface/UILogic/Boosters/BoosterButton.h"
#include "interface/UILogic/Popup/OpenBoosterPopup.h"
#include "framework/Infrastracture/Services/Saving/IPersistancePlayerDataService.h"
#include "framework/Infrastracture/Services/Saving/SaveData.h"
#include "framework/Popup/IPopupService.h"

#include "engine/DiContainer.h"
#include "engine/Log.h"

#include <algorithm>

namespace Kestrane::GameLogic {

BoosterOpenedForPlayerNotifier::BoosterOpenedForPlayerNotifier(std::vector<BoosterButton*> boosterButtons)
{
	for (BoosterButton* button : boosterButtons)
		_boosterButtons.emplace_back(button);
}

void BoosterOpenedForPlayerNotifier::Construct(Infastructure::IPopupService& popupService,
	Infastructure::Services::ISaveLoadService& saveLoadService,
	Infastructure::Services::IPersistancePlayerDataService& persistancePlayerDataService)
{
	_popupService = &popupService;
	_persistancePlayerDataService = &persistancePlayerDataService;
	// Without loaded progress the component keeps its own empty list until ReadSaveData supplies
	// one, so the pointer is non-null from construction on.
	if (const auto& tree = persistancePlayerDataService.SaveData())
		ReadSaveData(*tree);
	_registration.Register(saveLoadService, this);
}

void BoosterOpenedForPlayerNotifier::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &BoosterOpenedForPlayerNotifier::Construct);
}

void BoosterOpenedForPlayerNotifier::ReadSaveData(Infastructure::Services::SaveData& saveData)
{
	// The live list itself, shared: what is appended here is in the progress at once.
	if (saveData.NotifiedAboutBoosters == nullptr)
		saveData.NotifiedAboutBoosters = std::make_shared<std::vector<int>>();
	_notifiedAboutBooster = saveData.NotifiedAboutBoosters;
}

// Hands over the pointer rather than a copy, so the save data and this component go on sharing one
// list.
void BoosterOpenedForPlayerNotifier::WriteSaveData(Infastructure::Services::SaveData& saveData)
{
	saveData.NotifiedAboutBoosters = _notifiedAboutBooster;
}

const std::vector<int>& BoosterOpenedForPlayerNotifier::notified() const { return *_notifiedAboutBooster; }

void BoosterOpenedForPlayerNotifier::OnEnable()
{
	// A repeated enable would add the handler to the same buttons twice; the flag holds it to one
	// subscription until OnDisable.
	if (_listening)
		return;
	for (const auto& ref : _boosterButtons)
		if (BoosterButton* button = ref.Get())
			button->OnOpenedForPlayer.Add(this, &BoosterOpenedForPlayerNotifier::OnOpenedForPlayerHandler);
	_listening = true;
}

void BoosterOpenedForPlayerNotifier::OnDisable()
{
	if (!_listening)
		return;
	for (const auto& ref : _boosterButtons)
		if (BoosterButton* button = ref.Get())
			button->OnOpenedForPlayer.Remove(this, &BoosterOpenedForPlayerNotifier::OnOpenedForPlayerHandler);
	_listening = false;
}

void BoosterOpenedForPlayerNotifier::OnDestroy()
{
	if (_persistancePlayerDataService != nullptr)
		if (const auto& tree = _persistancePlayerDataService->SaveData())
			WriteSaveData(*tree);
	_registration.Release();
}

// An index counts as notified while its popup is still loading: if booster 2 is reported twice
// before the popup arrives, the first report puts 2 into _announcing and the second stops here.
bool BoosterOpenedForPlayerNotifier::IsNotified(int index) const
{
	return std::find(_notifiedAboutBooster->begin(), _notifiedAboutBooster->end(), index) != _notifiedAboutBooster->end() ||
		std::find(_announcing.begin(), _announcing.end(), index) != _announcing.end();
}

void BoosterOpenedForPlayerNotifier::OnOpenedForPlayerHandler(int index)
{
	if (IsNotified(index) || _popupService == nullptr)
		return;
	(void)Announce(index);
}

engine::Task<void> BoosterOpenedForPlayerNotifier::Announce(int index)
{
	_announcing.push_back(index);
	// The component may be destroyed during the wait, so after it members are reached through this
	// weak reference and not through this.
	const engine::Ref<BoosterOpenedForPlayerNotifier> self(this);
	engine::Ref<OpenBoosterPopup> popup = co_await _popupService->ShowPopupAsync<OpenBoosterPopup>(
		Infastructure::POPUP::PopupOpenBoosters, Infastructure::PopupShow::SHOW_OVER, {});
	BoosterOpenedForPlayerNotifier* notifier = self.Get();
	if (notifier == nullptr)
		co_return;
	// Removed whether or not the popup came; an index left here would stay blocked by IsNotified
	// after a failure.
	std::erase(notifier->_announcing, index);
	OpenBoosterPopup* shown = popup.Get();
	if (shown == nullptr) {
		// Not listed, so the next level that opens it tries again.
		engine::Log::Error("The booster announcement could not be shown for booster " + std::to_string(index));
		co_return;
	}
	shown->SetIndex(index);
	notifier->_notifiedAboutBooster->push_back(index);
}

}
