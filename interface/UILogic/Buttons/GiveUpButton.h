#pragma once
#include "framework/Popup/ButtonWraper.h"

namespace Kestrane::Analytics {
class WyntoroAnalytics;
}
namespace Kestrane::Infastructure {
class IGameBehaviour;
class IHearthService;
class ILevelIndexChanger;
namespace Services {
class ISaveLoadService;
}
}

namespace Kestrane::GameLogic {

class ILevelStateChanger;
class LevelOutcome;

/// Gives the level up: reports it lost, takes a heart and goes to the lobby. It acts once, and only
/// while the level is still being played or waits for a revive.
class GiveUpButton final : public Infastructure::ButtonWraper {
public:
	void Construct(Infastructure::IHearthService& hearthService, Infastructure::IGameBehaviour& gameBehaviour,
		Infastructure::ILevelIndexChanger& levelIndexChanger, Analytics::WyntoroAnalytics& analytics);
	void InjectDependencies(engine::DiContainer& container) override;
	void Init(ILevelStateChanger& levelStateChanger);

protected:
	void OnClickHandler() override;

private:
	[[nodiscard]] bool LevelIsOpen() const;

	Infastructure::IHearthService* _hearthService = nullptr;
	Infastructure::IGameBehaviour* _gameBehaviour = nullptr;
	Infastructure::ILevelIndexChanger* _levelIndexChanger = nullptr;
	Analytics::WyntoroAnalytics* _analytics = nullptr;
	ILevelStateChanger* _levelStateChanger = nullptr;
	LevelOutcome* _levelOutcome = nullptr;
	Infastructure::Services::ISaveLoadService* _saveLoadService = nullptr;
	bool _pressed = false;
};

}
