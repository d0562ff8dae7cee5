/*
 * Declares a button with one injected dependency and no state of its own, so a repeated press
 * requests the lobby again.
 */
#pragma once
#include "framework/Popup/ButtonWraper.h"

namespace Kestrane::Infastructure {
class IGameBehaviour;
}

namespace Kestrane::GameLogic {

/// Takes the game to the lobby.
class GoToLobbyButton final : public Infastructure::ButtonWraper {
public:
	void Construct(Infastructure::IGameBehaviour& gameBehaviour);
	void InjectDependencies(engine::DiContainer& container) override;

protected:
	void OnClickHandler() override;

private:
	// Borrowed, not owned; null until injection.
	Infastructure::IGameBehaviour* _gameBehaviour = nullptr;
};

}
