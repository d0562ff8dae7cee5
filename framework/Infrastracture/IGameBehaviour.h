#pragma once

namespace Kestrane::Infastructure {

class IGameBehaviour {
public:
	virtual ~IGameBehaviour() = default;
	/// Goes to the lobby behind the curtain.
	virtual void GoToLoby() = 0;
	/// Loads (or reloads) the level of the current level index.
	virtual void LoadLevel() = 0;
};

}
