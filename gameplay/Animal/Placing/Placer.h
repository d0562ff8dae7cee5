#pragma once
#include "gameplay/Animal/Placing/IPlacer.h"

#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace Kestrane::GameLogic {

/// The scene's waiting places. It watches the open places, keeps the ready ones most recent first and
/// answers the animals, buses, boosters and the lose test. Places are held by weak handles: a place
/// that no longer exists is dropped before any query reads the lists.
class Placer final : public engine::Component, public IPlacer {
public:
	Placer(std::vector<Place*> openPlaces, std::vector<Place*> closedPlaces);

	[[nodiscard]] int ClosedPlacesCount() const override;
	[[nodiscard]] int OpenPlacesCount() const override;
	[[nodiscard]] int FreePlacesCount() const override;
	void OpenClosedPlaces(int count) override;
	[[nodiscard]] Place* GetLastReadyPlaceWithAnimal() override;
	[[nodiscard]] std::vector<Place*> GetAnimalPlaceWithIdentificators(const PlaceIdentifier& identificator) override;
	[[nodiscard]] Place* GetFreePlace() override;
	[[nodiscard]] std::vector<Place*> GetPlacesWithAnimals() override;
	[[nodiscard]] engine::Event<Place&>& PlacesOccupiedReady() override { return _placesOccupiedReady; }

	/// The open places in search order (tests and the booster bar read them).
	[[nodiscard]] std::vector<Place*> OpenPlaces() const;
	[[nodiscard]] std::vector<Place*> ReadyPlaces() const;

protected:
	void Start() override;
	void OnDestroy() override;

private:
	void Watch(Place& place);
	void Unwatch(Place& place);
	void OnPlaceReady(Place& place);
	void OnPlaceFree(Place& place);
	/// Drops gone places, and frees places whose animal no longer exists.
	void Prune() const;

	mutable std::vector<engine::Ref<Place>> _openPlaces;
	mutable std::vector<engine::Ref<Place>> _closedPlaces;
	mutable std::vector<engine::Ref<Place>> _readyPlaceWithAnimals;
	engine::Event<Place&> _placesOccupiedReady;
	bool _watching = false;
};

}
