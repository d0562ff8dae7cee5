#pragma once
#include "engine/DiContainer.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Task.h"

#include <functional>

namespace Kestrane::Analytics {
class WyntoroAnalytics;
}
namespace Kestrane::Infastructure {
class ICorountineRunner;
class IGameBehaviour;
class IHearthService;
class ILevelIndexChanger;
namespace Services {
class ISaveLoadService;
}
}

namespace Kestrane::GameLogic {

class ILevelStateChanger;
class IPopupServiceLevelFacade;
class IPuzzleZone;
class IReviveService;
class LevelOutcome;

class ILoseOutcomeHandler {
public:
	virtual ~ILoseOutcomeHandler() = default;
};

/// Full places: the revive popup while a revive is possible, otherwise the level is lost; a lost level
/// is reported, shows the lose popup and costs one heart at once.
class LoseOutcomeHandler final : public ILoseOutcomeHandler,
								 public engine::IInitializable,
								 public engine::IDisposable,
								 public engine::Object {
public:
	static constexpr float LOSE_OUTCOME_DELAY = 1.5F;
	static constexpr const char* RevivePopupFailed = "The revive popup could not be shown; the level is lost";
	static constexpr const char* LosePopupFailed = "The lose popup could not be shown; the game goes to the lobby";

	void Construct(ILevelStateChanger& levelStateChanger, IPopupServiceLevelFacade& popupService,
		IReviveService& reviveService, Infastructure::IHearthService& hearthService, IPuzzleZone& puzzleZone,
		Infastructure::ICorountineRunner& corountineRunner, Infastructure::ILevelIndexChanger& levelIndexChanger,
		Analytics::WyntoroAnalytics& analytics);
	void InjectDependencies(engine::DiContainer& container);

	void Initialize() override;
	void Dispose() override;

	/// Every zone animal cries, and `action` runs 1.5 s later; start it on the project-wide runner.
	/// Nothing in the game starts it yet.
	engine::Routine ShowLoseOutcomeCorun(std::function<void()> action);

private:
	void OnStateChangedHandler();
	void OnLose();
	engine::Task<void> ShowRevivePopup();
	engine::Task<void> ShowLosePopup();

	ILevelStateChanger* _levelStateChanger = nullptr;
	IPopupServiceLevelFacade* _popupService = nullptr;
	IReviveService* _reviveService = nullptr;
	Infastructure::IHearthService* _hearthService = nullptr;
	IPuzzleZone* _puzzleZone = nullptr;
	Infastructure::ICorountineRunner* _corountineRunner = nullptr;
	Infastructure::ILevelIndexChanger* _levelIndexChanger = nullptr;
	Analytics::WyntoroAnalytics* _analytics = nullptr;
	LevelOutcome* _levelOutcome = nullptr;
	Infastructure::IGameBehaviour* _gameBehaviour = nullptr;
	engine::Ref<Infastructure::Services::ISaveLoadService> _saveLoadService;
	bool _subscribed = false;
};

}
