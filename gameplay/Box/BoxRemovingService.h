#pragma once
#include "gameplay/Box/IBoxRemovingService.h"

#include "engine/DiContainer.h"

namespace Kestrane::GameLogic {

class AnimalFacade;
class IAnimalIsFreeChecking;
class IPlacer;
class IPuzzleZone;
class Place;

/// Frees hidden animals: each time an animal settles on a waiting place or leaves the zone, every hidden
/// animal whose way forward is free loses its box. There is no pass at level start and none on a timer.
class BoxRemovingService final : public IBoxRemovingService, public engine::IInitializable, public engine::IDisposable {
public:
	BoxRemovingService() = default;
	void Construct(IPlacer& placer, IAnimalIsFreeChecking& animalIsFreeChecking, IPuzzleZone& puzzleZone);
	void InjectDependencies(engine::DiContainer& container);
	void Initialize() override;
	void Dispose() override;

	void OnAnimalRemovedHandler(Place& place);
	void OnAnimalRemovedHandler(AnimalFacade& animal);

private:
	void GetRidOfBoxes();

	IPlacer* _placer = nullptr;
	IPuzzleZone* _puzzleZone = nullptr;
	IAnimalIsFreeChecking* _animalIsFreeChecking = nullptr;
	bool _subscribed = false;
};

}
