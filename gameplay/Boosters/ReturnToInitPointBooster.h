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

class AnimalFacade;
class IPlacer;

/// Step back: the animal that settled on a waiting place last goes back to its start point in the zone
/// and its place becomes free. Belts and little houses hear OnBeforeUsed while it still stands there.
class ReturnToInitPointBooster final : public IBooster {
public:
	static constexpr const char* CantCancelMessage = "Can't cancel return booster";

	ReturnToInitPointBooster() = default;
	void Construct(IPlacer& placer, Audio::AudioService& audioService);
	void InjectDependencies(engine::DiContainer& container);

	bool Use() override;
	bool Cancel() override;

	engine::Event<AnimalFacade&> OnBeforeUsed;

private:
	IPlacer* _placer = nullptr;
	engine::Ref<Audio::AudioService> _audioService;
};

}
