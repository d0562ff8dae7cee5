/*
 * Keeps three lists of places (open, closed, ready with an animal) and answers queries from them.
 * Start subscribes to the open places; their OccupiedReady and Free events then maintain the ready
 * list, newest at the front. The queries run Prune first, which drops dead handles and releases
 * places whose animal has vanished, so even a const query may raise a place's Free event.
 * OpenClosedPlaces moves places from the closed list to the open one.
 */
#include "gameplay/Animal/Placing/Placer.h"

#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/Placing/Place.h"
#include "gameplay/PlaceIdentifier/PlaceIdentifierHolder.h"

#include <algorithm>

namespace Kestrane::GameLogic {

namespace {

// Builds a separate list of raw pointers and skips dead handles, so a caller can loop over it
// while event handlers change the original list.
std::vector<Place*> Live(const std::vector<engine::Ref<Place>>& places)
{
	std::vector<Place*> live;
	live.reserve(places.size());
	for (const auto& place : places)
		if (Place* alive = place.Get())
			live.push_back(alive);
	return live;
}

void EraseFirst(std::vector<engine::Ref<Place>>& places, const Place& place)
{
	const auto found = std::find_if(places.begin(), places.end(), [&](const auto& ref) { return ref.Address() == &place; });
	if (found != places.end())
		places.erase(found);
}

}

Placer::Placer(std::vector<Place*> openPlaces, std::vector<Place*> closedPlaces)
{
	for (Place* place : openPlaces)
		_openPlaces.emplace_back(place);
	for (Place* place : closedPlaces)
		_closedPlaces.emplace_back(place);
}

void Placer::Start()
{
	// From here on OpenClosedPlaces subscribes the places it opens. Those opened earlier are
	// already in _openPlaces and are subscribed by this loop, so none is subscribed twice.
	_watching = true;
	for (Place* place : Live(_openPlaces))
		Watch(*place);
	for (Place* place : Live(_closedPlaces))
		place->MarkClose();
}

void Placer::OnDestroy()
{
	for (Place* place : Live(_openPlaces))
		Unwatch(*place);
}

void Placer::Watch(Place& place)
{
	place.OccupiedReady.Add(this, &Placer::OnPlaceReady);
	place.Free.Add(this, &Placer::OnPlaceFree);
}

void Placer::Unwatch(Place& place)
{
	place.OccupiedReady.Remove(this, &Placer::OnPlaceReady);
	place.Free.Remove(this, &Placer::OnPlaceFree);
}

void Placer::OnPlaceReady(Place& place)
{
	// A place is listed once, however often its animal reports.
	EraseFirst(_readyPlaceWithAnimals, place);
	// Listed before the raise, so a listener that asks for the last ready place gets this one.
	_readyPlaceWithAnimals.insert(_readyPlaceWithAnimals.begin(), engine::Ref<Place>(&place));
	_placesOccupiedReady.Raise(place);
}

void Placer::OnPlaceFree(Place& place) { EraseFirst(_readyPlaceWithAnimals, place); }

void Placer::Prune() const
{
	auto gone = [](const engine::Ref<Place>& place) { return !place.Alive(); };
	std::erase_if(_openPlaces, gone);
	std::erase_if(_closedPlaces, gone);
	std::erase_if(_readyPlaceWithAnimals, gone);
	// SetFree raises Free, and OnPlaceFree then takes the place off the ready list. Reserved
	// places whose animal vanished on the way are released here too.
	for (Place* place : Live(_openPlaces))
		if (place->PlaceState() != PlaceState::Free && place->Occupied() == nullptr)
			place->SetFree();
}

int Placer::ClosedPlacesCount() const
{
	Prune();
	return static_cast<int>(_closedPlaces.size());
}

int Placer::OpenPlacesCount() const
{
	Prune();
	return static_cast<int>(_openPlaces.size());
}

int Placer::FreePlacesCount() const
{
	Prune();
	// Only places where an animal already stands are subtracted: 5 open places with 2 ready and 1
	// merely reserved give 3.
	return static_cast<int>(_openPlaces.size()) - static_cast<int>(_readyPlaceWithAnimals.size());
}

void Placer::OpenClosedPlaces(int count)
{
	Prune();
	// Asking for 3 with 2 closed opens 2; a negative count becomes 0 and changes nothing.
	count = std::clamp(count, 0, static_cast<int>(_closedPlaces.size()));
	if (count == 0)
		return;
	for (int i = 0; i < count; ++i) {
		Place& place = *_closedPlaces[static_cast<std::size_t>(i)];
		_openPlaces.emplace_back(&place);
		if (_watching)
			Watch(place);
		place.MarkOpen();
	}
	// Erased after the loop, because erasing inside it would shift the indices still to be read.
	// The opened places sit at the end of the open list, so GetFreePlace tries them last.
	_closedPlaces.erase(_closedPlaces.begin(), _closedPlaces.begin() + count);
}

Place* Placer::GetLastReadyPlaceWithAnimal()
{
	Prune();
	return _readyPlaceWithAnimals.empty() ? nullptr : _readyPlaceWithAnimals.front().Get();
}

std::vector<Place*> Placer::GetAnimalPlaceWithIdentificators(const PlaceIdentifier& identificator)
{
	std::vector<Place*> matching;
	for (Place* place : GetPlacesWithAnimals()) {
		const AnimalFacade* animal = place->Occupied();
		if (animal != nullptr && animal->PlaceIdentifierHolder() != nullptr &&
			PlaceIdentifier::AreIdentifiersEqual(animal->PlaceIdentifierHolder()->PlaceIdentifier(), identificator))
			matching.push_back(place);
	}
	return matching;
}

Place* Placer::GetFreePlace()
{
	Prune();
	for (Place* place : Live(_openPlaces))
		if (place->PlaceState() == PlaceState::Free)
			return place;
	return nullptr;
}

std::vector<Place*> Placer::GetPlacesWithAnimals()
{
	Prune();
	std::vector<Place*> ready;
	for (Place* place : Live(_openPlaces))
		if (place->PlaceState() == PlaceState::OccupiedReady)
			ready.push_back(place);
	return ready;
}

std::vector<Place*> Placer::OpenPlaces() const
{
	Prune();
	return Live(_openPlaces);
}

std::vector<Place*> Placer::ReadyPlaces() const
{
	Prune();
	return Live(_readyPlaceWithAnimals);
}

}
