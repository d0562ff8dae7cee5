#pragma once
#include "framework/Popup/ButtonWraper.h"

namespace Kestrane::Infastructure {
class IGameBehaviour;
class ILevelIndexChanger;
}

namespace Kestrane::GameLogic {

/// QA navigation: skips to the next level and loads it. Never on the player's screen (it skips for free).
class NextButton final : public Infastructure::ButtonWraper {
public:
	void Construct(Infastructure::ILevelIndexChanger& levelIndexChanger, Infastructure::IGameBehaviour& gameBehaviour);
	void InjectDependencies(engine::DiContainer& container) override;

protected:
	void OnClickHandler() override;

private:
	Infastructure::ILevelIndexChanger* _levelIndexChanger = nullptr;
	Infastructure::IGameBehaviour* _gameBehaviour = nullptr;
};

}
