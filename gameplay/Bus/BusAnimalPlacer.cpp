/*
 * Fills the seats of a bus from two sources: animals in the escape storage are teleported, animals
 * on waiting places walk in. StartScaningForAnimals first takes those already there, then listens
 * for new ones. Claiming and arriving are separate steps: a seat stops being free when an animal
 * is sent to it, while _animalsOnPlace grows only when the seat reports the arrival. Once that
 * count equals the number of seats, Fulled is raised and listening ends.
 */
#include "gameplay/Bus/BusAnimalPlacer.h"

#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/Placing/IPlacer.h"
#include "gameplay/Animal/Placing/Place.h"
#include "gameplay/Bus/BusAnimalPlacerData.h"
#include "gameplay/IEscapeAnimalStorage.h"
#include "gameplay/PlaceIdentifier/PlaceIdentifierHolder.h"
#include "framework/Infrastracture/Pools/BaseEffect.h"
#include "framework/Infrastracture/Pools/IEffectPool.h"
#include "framework/Popup/IPopupService.h"
#include "framework/Popup/InfoPopup.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace Kestrane::GameLogic {

namespace {

// Only the warning waits, for the popup to be shown; nothing of the bus is touched after the wait.
engine::Task<void> WarnOneSpaceLeft(Infastructure::IPopupService* popupService)
{
	engine::Ref<Infastructure::InfoPopup> popup = co_await popupService->ShowPopupAsync<Infastructure::InfoPopup>(
		Infastructure::POPUP::PopupInfo, Infastructure::PopupShow::SHOW_OVER, {});
	if (Infastructure::InfoPopup* info = popup.Get())
		info->ShowInfo(Infastructure::InfoPopupState::Warning, "ONE SPACE LEFT");
}

}

BusAnimalPlacer::BusAnimalPlacer(PlaceIdentifierHolder* identifier, std::vector<std::unique_ptr<BusAnimalPlacerData>> seats)
	: _identifier(identifier), _placeOnBusData(std::move(seats))
{
}

BusAnimalPlacer::~BusAnimalPlacer() = default;

void BusAnimalPlacer::Construct(IPlacer& placer, Infastructure::IEffectPool& effectPool,
	Infastructure::IPopupService& popupService, IEscapeAnimalStorage& escapeAnimalStorage)
{
	_placer = &placer;
	_effectPool = &effectPool;
	_popupService = &popupService;
	_escapeAnimalStorage = &escapeAnimalStorage;
}

void BusAnimalPlacer::InjectDependencies(engine::DiContainer& container) { container.Invoke(this, &BusAnimalPlacer::Construct); }

void BusAnimalPlacer::OnEnable()
{
	// Disabling does not unsubscribe the seats, so without this flag a second enable would make
	// one arrival count twice.
	if (_seatsWatched)
		return;
	for (const auto& seat : _placeOnBusData)
		seat->AnimalOnPlace.Add(this, &BusAnimalPlacer::OnAnimalOnPlace);
	_seatsWatched = true;
}

void BusAnimalPlacer::OnDestroy()
{
	StopListening();
	for (const auto& seat : _placeOnBusData)
		seat->AnimalOnPlace.Remove(this, &BusAnimalPlacer::OnAnimalOnPlace);
}

std::string BusAnimalPlacer::BusName() const
{
	const engine::Transform* above = transform().parent();
	return above != nullptr ? above->gameObject().name() : gameObject().name();
}

bool BusAnimalPlacer::Matches(const AnimalFacade& animal) const
{
	// A bus without an identity holder, or an animal without one, matches nothing.
	return _identifier != nullptr && animal.PlaceIdentifierHolder() != nullptr &&
		PlaceIdentifier::AreIdentifiersEqual(animal.PlaceIdentifierHolder()->PlaceIdentifier(), _identifier->PlaceIdentifier());
}

BusAnimalPlacerData* BusAnimalPlacer::FirstFreeSeat() const
{
	for (const auto& seat : _placeOnBusData)
		if (seat->IsFree())
			return seat.get();
	return nullptr;
}

void BusAnimalPlacer::StartScaningForAnimals()
{
	// The flag and the storage connection come before the scans, because a teleport reports its
	// arrival at once: the last seat may be filled inside a scan, and StopListening must then have
	// something to undo.
	_listening = true;
	_storageConnection = _escapeAnimalStorage->OnNewAnimalAdded().Connect([this] { OnNewAnimalAddedHandler(); });
	ScanAnimalFromStorage();
	ScanAnimalsFromPlaces();
	// False here means a scan has already filled the bus, so the placer is not connected at all.
	if (_listening)
		_placerConnection = _placer->PlacesOccupiedReady().Connect([this](Place& place) { OnPlacesOccupiedReady(place); });
}

void BusAnimalPlacer::StopListening()
{
	_listening = false;
	_storageConnection.Disconnect();
	_placerConnection.Disconnect();
}

void BusAnimalPlacer::ScanAnimalFromStorage()
{
	// The seat is checked before the storage is asked, since a successful request already removes
	// the animal from it.
	while (!_isFulled && FirstFreeSeat() != nullptr) {
		AnimalFacade* animal = _escapeAnimalStorage->TryGetAndRemoveAnimalWithIdentifier(_identifier->PlaceIdentifier());
		if (animal == nullptr || !TeleportAnimalOnPlace(*animal))
			return;
	}
}

void BusAnimalPlacer::ScanAnimalsFromPlaces()
{
	// A bus whose every seat is claimed by walkers has nothing to report.
	if (_isFulled || FirstFreeSeat() == nullptr)
		return;
	const std::vector<Place*> places = _placer->GetAnimalPlaceWithIdentificators(_identifier->PlaceIdentifier());
	// Raised before any animal is sent, and with false when no waiting animal has this identity.
	Scanned.Raise(!places.empty());
	// With two free seats and three matching places, the third call finds no seat and ends the
	// loop; that animal stays where it is.
	for (Place* place : places)
		if (!TrySetAnimalFromPlaceToBus(*place))
			break;
}

bool BusAnimalPlacer::TeleportAnimalOnPlace(AnimalFacade& animal)
{
	BusAnimalPlacerData* seat = FirstFreeSeat();
	if (seat == nullptr) {
		// Never lose a stored animal: it waits for the next bus of its identity.
		_escapeAnimalStorage->ReturnAnimal(animal);
		return false;
	}
	// Copied before seating, because the arrival handlers run inside that call and the log line
	// should not depend on the animal afterwards.
	const std::string animalName = animal.gameObject().name();
	seat->TeleportAnimalOnPlace(animal);
	engine::Log::Info(BusName() + " teleport: " + animalName);
	return true;
}

bool BusAnimalPlacer::TrySetAnimalFromPlaceToBus(Place& place)
{
	// A false result means there was no free seat or no animal on the place, and nothing has been
	// changed.
	BusAnimalPlacerData* seat = FirstFreeSeat();
	AnimalFacade* animal = place.Occupied();
	if (seat == nullptr || animal == nullptr)
		return false;
	engine::Log::Info(BusName() + " take: " + animal->gameObject().name());
	seat->SetOnSpace(*animal);
	place.SetFree();
	return true;
}

void BusAnimalPlacer::OnAnimalOnPlace(BusAnimalPlacerData& data)
{
	++_animalsOnPlace;
	if (_effectPool != nullptr)
		if (Infastructure::BaseEffect* effect = _effectPool->GetFitEffect()) {
			effect->transform().SetPosition(data.Transform()->position());
			effect->Play();
		}
	AnimalPlaced.Raise(*this);
	// Arrivals decide, not claims: with four seats claimed and three animals seated, the bus is
	// not full until the fourth walks in. Handlers of Fulled run before _isFulled is set, so
	// IsFulled() still returns false inside them.
	if (_animalsOnPlace == SeatCount()) {
		Fulled.Raise(*this);
		_isFulled = true;
		StopListening();
	}
}

void BusAnimalPlacer::OnNewAnimalAddedHandler()
{
	// Tested first so that no animal leaves the storage without a seat to go to.
	if (_isFulled || FirstFreeSeat() == nullptr)
		return;
	if (AnimalFacade* animal = _escapeAnimalStorage->TryGetAndRemoveAnimalWithIdentifier(_identifier->PlaceIdentifier()))
		(void)TeleportAnimalOnPlace(*animal);
}

void BusAnimalPlacer::OnPlacesOccupiedReady(Place& obj)
{
	AnimalFacade* animal = obj.Occupied();
	if (_isFulled || animal == nullptr)
		return;
	if (FirstFreeSeat() == nullptr) {
		// Every seat is claimed by animals walking in: this bus takes no more and reports nothing.
		StopListening();
		return;
	}
	// A match is reported before the animal is sent off, the same order as in
	// ScanAnimalsFromPlaces.
	if (Matches(*animal)) {
		Scanned.Raise(true);
		if (!TrySetAnimalFromPlaceToBus(obj))
			StopListening();
		return;
	}
	Scanned.Raise(false);
	// Reached only when the animal that has just settled is not for this bus. The popup appears at
	// exactly one free place, not at two or none, and boarding does not wait for it.
	if (_placer->FreePlacesCount() == 1 && _popupService != nullptr)
		WarnOneSpaceLeft(_popupService).Forget();
}

}
