#pragma once
#include "framework/Infrastracture/States/IState.h"

#include "engine/Task.h"

namespace engine {
class Clock;
class DiContainer;
}

namespace Kestrane {
class EconomyConfig;
}

namespace Kestrane::Analytics {
class WyntoroAnalytics;
}

namespace Kestrane::Infastructure::Services {
class IPersistancePlayerDataService;
class ISaveLoadService;
}

namespace Kestrane::Infastructure {

class AdsMediation;
class IConsentDialog;
class StateMachine;

/// Reads the saved progress (or builds the defaults), asks for consent once, starts the SDK layers and
/// goes to the level on the first launch, to the lobby after that.
class LoadProgresState final : public IState {
public:
	struct Services {
		Infastructure::Services::IPersistancePlayerDataService& persistancePlayerDataService;
		Infastructure::Services::ISaveLoadService& saveLoadService;
		EconomyConfig& economyConfig;
		Analytics::WyntoroAnalytics& analytics;
		IConsentDialog& consentDialog;
		engine::Clock& clock;
		/// The advertisement layer whose consent flag carries the player's answer; may be null.
		AdsMediation* mediation = nullptr;
	};

	LoadProgresState(StateMachine& stateMachine, Services services);

	void Enter() override;
	void Exit() override {}
	void Update() override {}

private:
	engine::Task<> EnterAsync();

	StateMachine& _stateMachine;
	Services _services;
};

}
