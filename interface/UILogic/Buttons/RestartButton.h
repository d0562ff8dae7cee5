/*
 * Declares a button whose only state is the injected game behaviour.
 */
#pragma once
#include "framework/Popup/ButtonWraper.h"

namespace Kestrane::Infastructure {
class IGameBehaviour;
}

namespace Kestrane::GameLogic {

/// QA navigation: loads the current level again.
class RestartButton final : public Infastructure::ButtonWraper {
public:
	void Constrcut(Infastructure::IGameBehaviour& gameBehaviour);
	void InjectDependencies(engine::DiContainer& container) override;

protected:
	void OnClickHandler() override;

private:
	// Not owned; null until Construct has run, which is why the click handler tests it.
	Infastructure::IGameBehaviour* _gameBehaviour = nullptr;
};

}
