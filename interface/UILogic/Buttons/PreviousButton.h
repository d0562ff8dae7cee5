#pragma once
#include "framework/Popup/ButtonWraper.h"

namespace Kestrane::Infastructure {
class IGameBehaviour;
class ILevelIndexChanger;
}

namespace Kestrane::GameLogic {

/// QA navigation: goes back one level (never below the first) and loads it.
class PreviousButton final : public Infastructure::ButtonWraper {
public:
	void Constrcut(Infastructure::IGameBehaviour& gameBehaviour, Infastructure::ILevelIndexChanger& levelIndexChanger);
	void InjectDependencies(engine::DiContainer& container) override;

protected:
	void OnClickHandler() override;

private:
	Infastructure::IGameBehaviour* _gameBehaviour = nullptr;
	Infastructure::ILevelIndexChanger* _levelIndexChanger = nullptr;
};

}
