#pragma once
#include "gameplay/PlaceIdentifier/PlaceIdentifier.h"

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Task.h"

#include <utility>
#include <vector>

namespace engine {
class DiContainer;
}

namespace Kestrane::GameLogic {

class AnimalFacade;
class ConveyerBeltMovement;
class IBooster;
class ReturnToInitPointBooster;
class IGameFactory;
class IPuzzleZone;
class IUFOController;

/// A conveyor belt carrying a ring of animals. It makes the belt's animals when it starts (hidden, at the
/// scene root, bumping into no zone animal, their bubbles blocked), and holds the belt while any zone animal
/// walks out, while a belt animal that bumped walks back, and while the saucer is busy: each reason holds
/// it until its own end. A belt animal that walks out leaves an empty slot, remembered for the return booster.
class ConveyerController final : public engine::Component {
public:
	explicit ConveyerController(ConveyerBeltMovement* conveyerBelt = nullptr);

	/// Takes the return booster from element 0 of the booster array when it is one.
	void Construct(IGameFactory& gameFactory, IUFOController& uFOController, IPuzzleZone& puzzleZone,
		const std::vector<IBooster*>& boosters);
	void InjectDependencies(engine::DiContainer& container) override;

	/// The belt's animals in ring order.
	void SetPlaceIdentifiers(std::vector<PlaceIdentifier> placeIdentifiers) { _animals = std::move(placeIdentifiers); }
	[[nodiscard]] const std::vector<PlaceIdentifier>& Animals() const { return _animals; }
	/// Live animals still on the belt.
	[[nodiscard]] int LeftAnimals() const;
	[[nodiscard]] ConveyerBeltMovement* conveyerBelt() const { return _conveyerBelt.Get(); }
	[[nodiscard]] bool IsFilled() const { return _isFilled; }
	/// Zone animals that started walking out and are still in the zone.
	[[nodiscard]] int CountMovingAnimals() const { return static_cast<int>(_movingAnimals.size()); }

	/// The return booster is about to send `animal` back: a belt animal gets its old slot again.
	void OnBeforeUsedHandler(AnimalFacade& animal);
	/// The saucer chose an animal (`chosen` when known): the belt holds until the saucer has set it down.
	void OnAnimalChosenHandler(AnimalFacade* chosen);
	/// The saucer set `picked` down on a place: a belt animal leaves the belt.
	void OnAnimalPlacedHandler(AnimalFacade* picked);
	void OnAnimalAddedHandler(AnimalFacade& animal);

	engine::Event<> OnCountUpdated;

protected:
	void Start() override;
	void Update() override;
	void OnDestroy() override;

private:
	engine::Task<void> Fill();
	void OnUFOAnimalChosen();
	void OnUFOAnimalPlaced();
	void SubscribeStartMovement(AnimalFacade& animal);
	void AnimalStartMovement(AnimalFacade& animal);
	void OnAnimalRemovedHandler(AnimalFacade& animal);
	void OnWalkerReturnedHandler(AnimalFacade& animal);
	void OnOccupationSuccessedHandler(AnimalFacade& animal);
	void OnOccupationFailedAndMovedHandler(AnimalFacade& animal);
	void OnOccupationFailedAndStoppedHandler(AnimalFacade& animal);
	void OnReturnedToInitPointHandler(AnimalFacade& animal);
	bool TakeOffBelt(AnimalFacade& animal);
	void EndWalk(AnimalFacade& animal);
	void UpdateRunning();
	[[nodiscard]] bool IsBeltAnimal(const AnimalFacade& animal) const;
	static void BlockEffects(AnimalFacade& animal);
	static void UnblockEffects(AnimalFacade& animal);

	engine::Ref<ConveyerBeltMovement> _conveyerBelt;
	std::vector<PlaceIdentifier> _animals;
	// The slot each animal had when it left the belt; only the first one counts, and none is ever erased.
	std::vector<std::pair<engine::Ref<AnimalFacade>, int>> _deletedAnimals;
	std::vector<engine::Ref<AnimalFacade>> _created;
	std::vector<engine::Ref<AnimalFacade>> _watched;
	std::vector<engine::Ref<AnimalFacade>> _movingAnimals;
	std::vector<engine::Ref<AnimalFacade>> _bumpedAnimals;
	IUFOController* _uFOController = nullptr;
	ReturnToInitPointBooster* _booster = nullptr;
	IGameFactory* _gameFactory = nullptr;
	IPuzzleZone* _puzzleZone = nullptr;
	bool _isFilled = false;
	bool _saucerBusy = false;
};

}
