#pragma once
#include "gameplay/Animal/Utils/IAnimalIsFreeChecking.h"

#include "engine/DiContainer.h"
#include "engine/physics/LayerMask.h"

#include <array>

namespace Kestrane::Infastructure {
class IRaycater;
}

namespace engine {
class DiContainer;
class Runtime;
}

namespace Kestrane::GameLogic {

/// The free-way test. Its hit arrays and the mask are made once, so a test allocates nothing; one test
/// finishes before the next starts (all callers run on the main thread).
class AnimalIsFreeChecking final : public IAnimalIsFreeChecking {
public:
	using Dependencies = engine::Inject<engine::Runtime&>;
	static constexpr int HitsPerRay = 3;

	explicit AnimalIsFreeChecking(engine::Runtime& runtime);
	void Constructor(Infastructure::IRaycater& raycater);
	void InjectDependencies(engine::DiContainer& container);

	bool CheckIsAnimalFree(const AnimalCollisionHandler& animal, engine::RaycastHit& hit) override;
	bool CheckIsAnimalFree(const AnimalCollisionHandler& animal) override;

	[[nodiscard]] int lastLeftCount() const { return _lastLeftCount; }
	[[nodiscard]] int lastRightCount() const { return _lastRightCount; }
	[[nodiscard]] int lastCenterCount() const { return _lastCenterCount; }

private:
	using Hits = std::array<engine::RaycastHit, HitsPerRay>;
	int CastOne(const AnimalCollisionHandler& animal, const engine::Vector3& origin, Hits& hits, int& recorded);

	Infastructure::IRaycater* _rayCaster = nullptr;
	engine::LayerMask _animalLayer;
	Hits _raycasHitsArrayLeft{};
	Hits _raycastHitsArrayRight{};
	Hits _raycasHitsArrayCenter{};
	int _recordedLeft = 0;
	int _recordedRight = 0;
	int _recordedCenter = 0;
	int _lastCenterCount = 0;
	int _lastLeftCount = 0;
	int _lastRightCount = 0;
};

}
