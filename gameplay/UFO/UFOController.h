#pragma once
#include "gameplay/UFO/IUFOController.h"

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class DiContainer;
class Transform;
}

namespace Kestrane::GameLogic {

class AnimalFacade;
class IPlacer;
class IPuzzleZone;
class Place;
class PointsMovement;
class UFOAnimalPicker;

/// The flying saucer. A UFO-mode tap on a zone animal sends it over the animal, the picker lifts it, the
/// saucer flies over the place reserved at the choice, sets the animal down there and flies home. It
/// hovers at its home height above the animal and above the place, and never turns.
class UFOController final : public engine::Component, public IUFOController {
public:
	UFOController(PointsMovement* pathMovement, UFOAnimalPicker* ufoAnimalPicker, engine::Vector3 initPosition);

	void Construct(IPuzzleZone& puzzleZone, IPlacer& placer);
	void InjectDependencies(engine::DiContainer& container) override;

	[[nodiscard]] AnimalFacade* PickedAnimal() const override;
	[[nodiscard]] engine::Event<>& OnAnimalChosen() override { return _onAnimalChosen; }
	[[nodiscard]] engine::Event<>& OnAnimalPlaced() override { return _onAnimalPlaced; }
	[[nodiscard]] bool IsBusy() const override { return _isBusy; }

	/// `transform`'s world position at the saucer's home height.
	[[nodiscard]] engine::Vector3 CalculateUFOPosition(const engine::Transform& transform) const;
	[[nodiscard]] const engine::Vector3& initPosition() const { return _initPosition; }

protected:
	void Awake() override;
	void Update() override;
	void OnDestroy() override;

private:
	void OnAddedHandler(AnimalFacade& obj);
	void OnRemovedHandler(AnimalFacade& obj);
	void OnUFOChosenHandler(AnimalFacade& obj);
	void OnAnimalReached(PointsMovement& movement);
	void OnAnimalPickedHandler();
	void OnPlaceReachedHandler(PointsMovement& movement);
	void OnAnimalFreeHandler();
	void SwitchOnNormalClickHandlingMode();
	void MoveTo(const engine::Vector3& target, const std::string& what);
	void SettleBody();
	/// The chosen animal is gone mid-flight: let go of everything and fly home.
	void AbandonFlight();
	void StopListeningToFlight();

	engine::Ref<PointsMovement> _pathMovement;
	engine::Ref<UFOAnimalPicker> _ufoAnimalPicker;
	engine::Vector3 _initPosition;
	IPlacer* _placer = nullptr;
	IPuzzleZone* _puzzleZone = nullptr;
	bool _isBusy = false;
	engine::Ref<AnimalFacade> _chosenAnimal;
	engine::Ref<Place> _place;
	bool _pickerSubscribed = false;
	engine::Event<> _onAnimalChosen;
	engine::Event<> _onAnimalPlaced;
};

}
