/*
 * Checks how a Placer hands out places and tracks the animals standing on them. A place goes from
 * Free to Occupied when it is reserved and to OccupiedReady when its animal has arrived. The
 * Placer listens to its places and keeps a list of the ready ones, latest first. The Row fixture
 * builds both and drives the changes directly on the places, so no animal has to walk.
 */
#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/Placing/Place.h"
#include "gameplay/Animal/Placing/Placer.h"
#include "gameplay/PlaceIdentifier/PlaceIdentifierHolder.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Kestrane::GameLogic;

// Four open places and two locked ones, and animals of two identities to put on them.
struct Row {
	engine::Runtime runtime;
	std::vector<Place*> places;
	Placer* placer = nullptr;
	// Filled by the callback below in order of arrival. The callback keeps a pointer to this Row,
	// so a Row must stay where it was constructed.
	std::vector<Place*> announced;

	explicit Row(int open = 4, int locked = 2)
	{
		engine::GameObject& row = runtime.CreateGameObject("Placer");
		std::vector<Place*> openPlaces;
		std::vector<Place*> lockedPlaces;
		// Open places come first in the numbering: with 4 and 2, places 0 to 3 are open and 4 and
		// 5 are locked.
		for (int i = 0; i < open + locked; ++i) {
			engine::GameObject& object = runtime.CreateGameObject("Place" + std::to_string(i), &row.transform());
			places.push_back(&object.AddComponent<Place>());
			(i < open ? openPlaces : lockedPlaces).push_back(places.back());
		}
		placer = &row.AddComponent<Placer>(openPlaces, lockedPlaces);
		placer->PlacesOccupiedReady().Add([this](Place& place) { announced.push_back(&place); });
		runtime.Frame(1.0F / 60.0F);
	}

	AnimalFacade& Animal(const std::string& name, TypeIdentifier kind = TypeIdentifier::Cow)
	{
		engine::GameObject& object = runtime.CreateGameObject(name);
		auto& holder = object.AddComponent<PlaceIdentifierHolder>();
		holder.SetPlaceIdentifier(PlaceIdentifier{TextureIdentifier::First, kind});
		auto& facade = object.AddComponent<AnimalFacade>();
		// Only the identity part is set, which is all these tests need from an animal.
		AnimalFacade::Parts parts;
		parts.PlaceIdentifierHolder = &holder;
		facade.SetParts(parts);
		return facade;
	}

	// Makes both steps of an arrival. After SetOccupied() alone the place is merely reserved and
	// does not enter the ready list.
	void Settle(Place& place, AnimalFacade& animal)
	{
		place.SetOccupied(animal);
		place.SetIsOnPlace();
	}
};

TEST(Placer, HandsOutFreePlacesInOrderAndCountsReservedOnesAsFree)
{
	Row row;
	AnimalFacade& walker = row.Animal("Walker");
	EXPECT_EQ(row.placer->GetFreePlace(), row.places[0]);
	row.places[0]->SetOccupied(walker);
	EXPECT_EQ(row.places[0]->PlaceState(), PlaceState::Occupied);
	EXPECT_EQ(row.placer->GetFreePlace(), row.places[1]);
	row.Settle(*row.places[1], row.Animal("A"));
	row.Settle(*row.places[2], row.Animal("B"));
	// Four open, one reserved, two ready: the reserved one still counts as free.
	EXPECT_EQ(row.placer->FreePlacesCount(), 2);
	// The reserved place adds to the count but is not handed out again: two count as free, yet
	// place 3 is the only one left to give.
	EXPECT_EQ(row.placer->GetFreePlace(), row.places[3]);
	EXPECT_EQ(row.placer->GetPlacesWithAnimals(), (std::vector<Place*>{row.places[1], row.places[2]}));
	EXPECT_EQ(row.announced, (std::vector<Place*>{row.places[1], row.places[2]}));
}

TEST(Placer, TheReadyListNamesTheMostRecentArrivalFirstAndForgetsFreedPlaces)
{
	Row row;
	// Place 2 is settled before place 0, so order of arrival and order in the row give different
	// answers.
	row.Settle(*row.places[2], row.Animal("First"));
	row.Settle(*row.places[0], row.Animal("Second"));
	EXPECT_EQ(row.placer->GetLastReadyPlaceWithAnimal(), row.places[0]);
	row.places[0]->SetFree();
	// With the latest arrival gone, the one before it moves up.
	EXPECT_EQ(row.placer->GetLastReadyPlaceWithAnimal(), row.places[2]);
	// A place freed while its animal is still on the way never entered the list.
	row.places[1]->SetOccupied(row.Animal("Walker"));
	row.places[1]->SetFree();
	EXPECT_EQ(row.placer->ReadyPlaces(), (std::vector<Place*>{row.places[2]}));
	// A second report from the same place does not list it twice.
	row.places[2]->SetIsOnPlace();
	EXPECT_EQ(row.placer->ReadyPlaces().size(), 1U);
}

TEST(Placer, OpensLockedPlacesInOrderClampedToWhatIsLocked)
{
	const struct {
		int locked;
		int asked;
		// Asking for 5 of 2 opens 2, and asking for -1 opens none.
		int opened;
	} cases[] = {{2, 2, 2}, {1, 2, 1}, {0, 2, 0}, {2, -1, 0}, {2, 5, 2}, {3, 1, 1}};
	for (const auto& c : cases) {
		// A new row for each case, as opened places stay open.
		Row row(4, c.locked);
		row.placer->OpenClosedPlaces(c.asked);
		EXPECT_EQ(row.placer->OpenPlacesCount(), 4 + c.opened) << c.locked << " locked, " << c.asked << " asked";
		EXPECT_EQ(row.placer->ClosedPlacesCount(), c.locked - c.opened);
	}
	// Opened places are searched after the ones that were open from the start, and are watched.
	Row row(1, 2);
	row.Settle(*row.places[0], row.Animal("A"));
	row.placer->OpenClosedPlaces(1);
	EXPECT_EQ(row.placer->GetFreePlace(), row.places[1]);
	row.Settle(*row.places[1], row.Animal("B"));
	// Shows that the Placer also hears arrivals on a place it opened later.
	EXPECT_EQ(row.placer->GetLastReadyPlaceWithAnimal(), row.places[1]);
}

TEST(Placer, FindsReadyAnimalsOfAnIdentityAndFreesPlacesWhoseAnimalIsGone)
{
	Row row;
	AnimalFacade& pig = row.Animal("Pig", TypeIdentifier::Pig);
	row.Settle(*row.places[0], row.Animal("Cow"));
	row.Settle(*row.places[1], pig);
	row.Settle(*row.places[3], row.Animal("Cow2"));
	const PlaceIdentifier cow{TextureIdentifier::First, TypeIdentifier::Cow};
	// Place 1 is ready too but holds a pig, so it is passed over. The result follows the row.
	EXPECT_EQ(row.placer->GetAnimalPlaceWithIdentificators(cow), (std::vector<Place*>{row.places[0], row.places[3]}));

	std::vector<Place*> freed;
	row.places[1]->Free.Add([&](Place& place) { freed.push_back(&place); });
	row.runtime.Destroy(pig.gameObject());
	// Destroy() only marks the object and the flush removes it, so the pig reference must not be
	// used from here on.
	row.runtime.FlushDestroys();
	// Places 0 and 3 keep their cows, which leaves 1 and 2 out of the four.
	EXPECT_EQ(row.placer->FreePlacesCount(), 2);
	EXPECT_EQ(row.places[1]->PlaceState(), PlaceState::Free);
	EXPECT_EQ(freed, (std::vector<Place*>{row.places[1]}));
	EXPECT_EQ(row.placer->GetFreePlace(), row.places[1]);
}

}
