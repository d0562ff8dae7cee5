#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class DiContainer;
}

namespace Kestrane::Infastructure {
class IEffectPool;
}

namespace Kestrane::Audio {
class AudioService;
}

namespace Kestrane::GameLogic {

class AnimalFacade;
class AnimalHandlingPuzzleZoneCollision;

/// The bump between two animals: the moving one attacks (and pauses or walks back), the standing one is
/// hurt and cries. Each animal runs this rule on the same contact.
class AnimalHandlingAnimalCollision final : public engine::Component {
public:
	static constexpr float PauseSeconds = 1.0F;

	AnimalHandlingAnimalCollision(AnimalFacade* facade, AnimalHandlingPuzzleZoneCollision* animalHandlingPuzzleZoneCollision);

	void Construct(Infastructure::IEffectPool& effectPool, Audio::AudioService& audioService);
	void InjectDependencies(engine::DiContainer& container) override;

	void SwitchOffCollisionWithAnimalInZone() { _stopCollisionWithAnimalInZone = true; }
	void SwitchOnCollisionWithAnimalInZone() { _stopCollisionWithAnimalInZone = false; }
	[[nodiscard]] bool stopCollisionWithAnimalInZone() const { return _stopCollisionWithAnimalInZone; }
	void OnAnimalCollidedHandler(AnimalFacade& other);

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	void Attack(AnimalFacade& other);
	void BeAttacked(AnimalFacade& other);

	AnimalFacade* _facade;
	AnimalHandlingPuzzleZoneCollision* _animalHandlingPuzzleZoneCollision;
	bool _stopCollisionWithAnimalInZone = false;
	Infastructure::IEffectPool* _effectPool = nullptr;
	engine::Ref<Audio::AudioService> _audioService;
};

}
