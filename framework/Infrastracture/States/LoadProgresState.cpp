#include "framework/Infrastracture/States/LoadProgresState.h"

#include "framework/Data/EconomyConfig.h"
#include "framework/Infrastracture/Services/Saving/IPersistancePlayerDataService.h"
#include "framework/Infrastracture/Services/Saving/ISaveLoadService.h"
#include "framework/Infrastracture/Services/Saving/SaveData.h"
#include "framework/Infrastracture/Services/Saving/SaveDataDefaults.h"
#include "framework/Infrastracture/States/LoadLevelState.h"
#include "framework/Infrastracture/States/LoadLobbyState.h"
#include "framework/Infrastracture/States/StateMachine.h"
#include "framework/SDK/Ads/AdsMediation.h"
#include "framework/SDK/Analytics/WyntoroAnalytics.h"
#include "framework/SDK/Consent/IConsentDialog.h"

#include "engine/Clock.h"

namespace Kestrane::Infastructure {

using Infastructure::Services::SaveData;
using Infastructure::Services::SaveDataDefaults;

LoadProgresState::LoadProgresState(StateMachine& stateMachine, Services services)
	: _stateMachine(stateMachine), _services(services)
{
}

void LoadProgresState::Enter() { EnterAsync().Forget(); }

engine::Task<> LoadProgresState::EnterAsync()
{
	const engine::LocalTime now = _services.clock.LocalNow();
	std::shared_ptr<SaveData> tree = _services.saveLoadService.GetSavableData();
	if (!tree)
		tree = SaveDataDefaults::CreateDefault(_services.economyConfig, now);
	_services.persistancePlayerDataService.SetSaveData(tree);
	SaveDataDefaults::RestoreMissingParts(*tree, _services.economyConfig, now);
	_services.saveLoadService.Load();

	const bool asked = !tree->IsAcceptedGDPR;
	if (asked) {
		co_await _services.consentDialog.ShowAsync();
		// The flag records that the dialog was completed; the answer itself is kept by the dialog.
		tree->IsAcceptedGDPR = true;
	}
	_services.analytics.Init();
	// The advertisement layer gets the player's answer, not a blanket yes.
	if (_services.mediation != nullptr)
		_services.mediation->SetHasUserConsent(_services.consentDialog.HasConsent());

	// The answer and the flag reach the disk in the one write below: with the first start's progress, or
	// alone for a returning player who was asked.
	if (tree->IsFirstLoad) {
		_services.analytics.FirstAppLunch();
		_stateMachine.Enter<LoadLevelState>();
		tree->IsFirstLoad = false;
		_services.saveLoadService.Save();
	} else {
		if (asked)
			_services.saveLoadService.Save();
		_stateMachine.Enter<LoadLobbyState>();
	}
}

}
