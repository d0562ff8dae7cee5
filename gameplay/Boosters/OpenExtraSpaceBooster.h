/*
 * Declares a booster that opens PLACES_OPEN_COUNT waiting places per use and cannot be cancelled.
 */
#pragma once
#include "gameplay/Boosters/Interfaces/IBooster.h"

#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {
class DiContainer;
}

namespace Kestrane::Audio {
class AudioService;
}

namespace Kestrane::GameLogic {

class IPlacer;

/// Extra place: the first locked waiting place opens.
class OpenExtraSpaceBooster final : public IBooster {
public:
	static constexpr int PLACES_OPEN_COUNT = 1;
	static constexpr const char* CantCancelMessage = "Can't cancel openspace booster";

	OpenExtraSpaceBooster() = default;
	void Construct(IPlacer& placer, Audio::AudioService& audioService);
	void InjectDependencies(engine::DiContainer& container);

	bool Use() override;
	bool Cancel() override;

	// Raised once the place is open, so listeners already see the new counts; a refused use raises
	// nothing.
	engine::Event<> OnUsed;

private:
	engine::Ref<Audio::AudioService> _audioService;
	// Not owned: the placer has to outlive this booster's uses.
	IPlacer* _placer = nullptr;
};

}
