#pragma once

namespace Kestrane::GameLogic {

/// Whether a revive is possible, and the revive itself: two locked places open and play goes on.
class IReviveService {
public:
	virtual ~IReviveService() = default;
	[[nodiscard]] virtual bool IsAbleToRevive() = 0;
	virtual void ReviveGame() = 0;
};

}
