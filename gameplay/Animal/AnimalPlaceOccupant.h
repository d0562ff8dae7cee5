#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {
class DiContainer;
class Transform;
struct RaycastHit;
}

namespace Kestrane::GameLogic {

class AnimalFacade;
class IAnimalIsFreeChecking;
class IGOClickHandler;
class IPlacer;
class Place;

/// What a tapped animal does: with a free way it takes the first free place and walks off; with a blocker
/// close ahead on its own start point it runs into it; otherwise it stays, sad, and the blocker cries.
class AnimalPlaceOccupant final : public engine::Component {
public:
	AnimalPlaceOccupant(AnimalFacade* facade, float distanceToDontMoveToPlace);

	void Construct(IPlacer& placer, IAnimalIsFreeChecking& animalIsFreeChecking);
	void InjectDependencies(engine::DiContainer& container) override;

	void OnClickedHandler(IGOClickHandler& clicked);
	void OnPlaceReached();
	void OnTargetResseted(engine::Transform* target);
	[[nodiscard]] Place* place() const { return _place.Get(); }
	/// The animal now holds `place` as if it had walked there (the saucer sets it down): the place is its
	/// target, reached, and a reset of the target frees it.
	void SettleOnPlace(Place& place);
	/// The animal no longer holds a place (the escape storage caught it).
	void ForgetPlace() { _place.Reset(); }
	[[nodiscard]] float distanceToDontMoveToPlace() const { return _distanceToDontMoveToPlace; }

	engine::Event<AnimalFacade&> OnOccupationFailedAndStopped;
	engine::Event<AnimalFacade&> OnOccupationFailedAndMoved;
	engine::Event<AnimalFacade&> OnOccupationSuccessed;

protected:
	void Awake() override;
	void OnDestroy() override;

private:
	void TakePlace();
	void RunIntoOrStay(const engine::RaycastHit& hit);
	void RunStopLogic(const engine::RaycastHit& hit);
	[[nodiscard]] std::string AnimalName() const;

	AnimalFacade* _facade;
	float _distanceToDontMoveToPlace;
	IAnimalIsFreeChecking* _animalIsFreeChecking = nullptr;
	IPlacer* _placer = nullptr;
	engine::Ref<Place> _place;
	bool _reachSubscribed = false;
	bool _resetSubscribed = false;
};

}
