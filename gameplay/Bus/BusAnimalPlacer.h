/*
 * Declares the component that owns a bus's seats and tracks how far boarding has come. Construct
 * must run before StartScaningForAnimals, which uses the placer and the storage without testing
 * them. Progress goes one way: the arrival count only rises, and _isFulled is never cleared once
 * set.
 */
#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Task.h"

#include <memory>
#include <vector>

namespace engine {
class DiContainer;
}

namespace Kestrane::Infastructure {
class IEffectPool;
class IPopupService;
}

namespace Kestrane::GameLogic {

class AnimalFacade;
class BusAnimalPlacerData;
class IEscapeAnimalStorage;
class IPlacer;
class Place;
class PlaceIdentifierHolder;

/// The bus's seats: at the boarding point it takes the animals of its identity from the escape storage
/// and from the waiting places until every seat holds a seated animal.
class BusAnimalPlacer final : public engine::Component {
public:
	BusAnimalPlacer(PlaceIdentifierHolder* identifier, std::vector<std::unique_ptr<BusAnimalPlacerData>> seats);
	~BusAnimalPlacer() override;

	void Construct(IPlacer& placer, Infastructure::IEffectPool& effectPool, Infastructure::IPopupService& popupService,
		IEscapeAnimalStorage& escapeAnimalStorage);
	void InjectDependencies(engine::DiContainer& container) override;

	void StartScaningForAnimals();
	void ScanAnimalFromStorage();
	void ScanAnimalsFromPlaces();
	// Returns false when no seat is free, after handing the animal back to the storage.
	bool TeleportAnimalOnPlace(AnimalFacade& animal);
	bool TrySetAnimalFromPlaceToBus(Place& place);
	void OnAnimalOnPlace(BusAnimalPlacerData& data);
	void OnNewAnimalAddedHandler();
	void OnPlacesOccupiedReady(Place& obj);

	[[nodiscard]] int SeatCount() const { return static_cast<int>(_placeOnBusData.size()); }
	[[nodiscard]] int AnimalsOnPlace() const { return _animalsOnPlace; }
	[[nodiscard]] bool IsFulled() const { return _isFulled; }
	[[nodiscard]] bool IsListening() const { return _listening; }
	[[nodiscard]] const std::vector<std::unique_ptr<BusAnimalPlacerData>>& seats() const { return _placeOnBusData; }

	// Follows AnimalPlaced for the animal that takes the last seat.
	engine::Event<BusAnimalPlacer&> Fulled;
	engine::Event<BusAnimalPlacer&> AnimalPlaced;
	// Carries true if a waiting animal of this bus's identity was found, false if not. Taking
	// animals from the storage does not raise it.
	engine::Event<bool> Scanned;

protected:
	void OnEnable() override;
	void OnDestroy() override;

private:
	[[nodiscard]] BusAnimalPlacerData* FirstFreeSeat() const;
	[[nodiscard]] bool Matches(const AnimalFacade& animal) const;
	[[nodiscard]] std::string BusName() const;
	void StopListening();

	PlaceIdentifierHolder* _identifier;
	std::vector<std::unique_ptr<BusAnimalPlacerData>> _placeOnBusData;
	Infastructure::IEffectPool* _effectPool = nullptr;
	IPlacer* _placer = nullptr;
	IEscapeAnimalStorage* _escapeAnimalStorage = nullptr;
	Infastructure::IPopupService* _popupService = nullptr;
	// Counts seated animals; those still walking to a claimed seat are not included.
	int _animalsOnPlace = 0;
	bool _isFulled = false;
	bool _listening = false;
	// Kept apart from _listening because the seats stay watched after listening stops: animals
	// still walking in must be counted for the bus to become full.
	bool _seatsWatched = false;
	// Both connections are dropped together by StopListening, when the bus is full, has no seat
	// left to offer, or is destroyed.
	engine::Connection _storageConnection;
	engine::Connection _placerConnection;
};

}
