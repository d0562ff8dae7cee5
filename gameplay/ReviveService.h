/*
 * Lets a level go on by way of two collaborators handed in through injection.
 */
#pragma once
#include "gameplay/IReviveService.h"

namespace engine {
class DiContainer;
}

namespace Kestrane::GameLogic {

class ILevelStateChanger;
class IPlacer;

class ReviveService final : public IReviveService {
public:
	ReviveService() = default;
	void Constrcut(IPlacer& placer, ILevelStateChanger& levelStateChanger);
	void InjectDependencies(engine::DiContainer& container);
	/// At least two locked places remain.
	[[nodiscard]] bool IsAbleToRevive() override;
	// Does not ask IsAbleToRevive itself, so the caller has to.
	void ReviveGame() override;

private:
	// Both pointers are borrowed, and null until Constrcut runs.
	IPlacer* _placer = nullptr;
	ILevelStateChanger* _levelStateChanger = nullptr;
};

}
