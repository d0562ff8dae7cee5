/*
 * Declares the handler that reacts to a won level, along with its constants and dependencies. It
 * is an engine::Object so that engine::Ref can follow it across waits, and it is started and
 * stopped through Initialize and Dispose. Its private methods form one chain, from the state
 * change through the popup and the claim to the lobby.
 */
#pragma once
#include "engine/DiContainer.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Task.h"

namespace Kestrane {
class EconomyConfig;
}
namespace Kestrane::Infastructure {
class ICoinCurrency;
class ICorountineRunner;
class IGameBehaviour;
class ILevelIndexChanger;
class IStarCurrency;
namespace Services {
class ISaveLoadService;
}
}

namespace Kestrane::GameLogic {

class ILevelStateChanger;
class IPopupServiceLevelFacade;
class LevelOutcome;
class WinPopup;

class IWinOutComeHandler {
public:
	// Virtual, so that deleting through this interface runs the derived destructor.
	virtual ~IWinOutComeHandler() = default;
};

/// A won level: the next level index and one star at once, then the win popup; 2 s after its claim
/// the game goes to the lobby, once however often a claim is pressed.
class WinOutcomeHandler final : public IWinOutComeHandler,
								public engine::IInitializable,
								public engine::IDisposable,
								public engine::Object {
public:
	static constexpr int STARS_PER_WIN = 1;
	// Seconds between the first accepted claim, or the popup's failure, and the trip to the lobby.
	static constexpr float WAIT_TO_GO_TO_LOBBY = 2.0F;
	static constexpr const char* WinPopupFailed = "The win popup could not be shown; the win is paid and the game goes to the lobby";

	// Must run before Initialize; the objects passed are kept as plain pointers and must outlive
	// their use here.
	void Construct(ILevelStateChanger& levelStateChanger, IPopupServiceLevelFacade& popupService,
		Infastructure::IGameBehaviour& gameBehaviour, Infastructure::ILevelIndexChanger& levelIndexChanger,
		Infastructure::IStarCurrency& star, Infastructure::ICorountineRunner& corountineRunner);
	void InjectDependencies(engine::DiContainer& container);

	void Initialize() override;
	void Dispose() override;

private:
	void OnStateChangedHandler();
	engine::Task<void> ShowWinPopup();
	void SubscribeClaims(WinPopup& popup);
	void OnClicked();
	void StartWaitToGoToLobby();
	// Runs on the runner given to Construct, not on this object.
	static engine::Routine WaitToGoToLobby(engine::Ref<WinOutcomeHandler> handler);
	void GoToLoby();

	ILevelStateChanger* _levelStateChanger = nullptr;
	IPopupServiceLevelFacade* _popupService = nullptr;
	Infastructure::IGameBehaviour* _gameBehaviour = nullptr;
	Infastructure::ILevelIndexChanger* _levelIndexChanger = nullptr;
	Infastructure::IStarCurrency* _star = nullptr;
	Infastructure::ICorountineRunner* _corountineRunner = nullptr;
	// This and the next three stay null when the container does not provide them.
	LevelOutcome* _levelOutcome = nullptr;
	Infastructure::ICoinCurrency* _coins = nullptr;
	EconomyConfig* _economyConfig = nullptr;
	engine::Ref<Infastructure::Services::ISaveLoadService> _saveLoadService;
	// Pairs Initialize with Dispose, so that repeated calls of either do no harm.
	bool _subscribed = false;
	// Set by the first claim and kept for the life of the handler, which makes the trip happen
	// once.
	bool _waitStarted = false;
};

}
