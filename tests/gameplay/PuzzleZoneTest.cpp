/*
 * Follows two animals through a puzzle zone as they are created, leave, come back and are
 * destroyed, while the rig writes the add and remove events into one ordered list. The zone is
 * told of an animal on creation and afterwards reacts to that animal's own collision and destroyer
 * parts. Repeated leave and return signals must change nothing.
 */
#include "gameplay/PuzzleZone.h"

#include "gameplay/Animal/AnimalDestroyer.h"
#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/Collision/AnimalHandlingPuzzleZoneCollision.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Kestrane::GameLogic;

struct Zone {
	engine::Runtime runtime;
	PuzzleZone* zone = nullptr;
	std::vector<std::string> events;

	Zone()
	{
		zone = &runtime.CreateGameObject("PuzzleZone").AddComponent<PuzzleZone>();
		zone->OnAnimalAdded().Add([this](AnimalFacade& a) { events.push_back("+" + a.gameObject().name()); });
		zone->OnAnimalRemoved().Add([this](AnimalFacade& a) { events.push_back("-" + a.gameObject().name()); });
	}

	AnimalFacade& Create(const std::string& name)
	{
		engine::GameObject& object = runtime.CreateGameObject(name);
		auto& facade = object.AddComponent<AnimalFacade>();
		AnimalFacade::Parts parts;
		parts.HandlingPuzzleZoneCollision = &object.AddComponent<AnimalHandlingPuzzleZoneCollision>(&facade);
		parts.AnimalDestroyer =
			&runtime.CreateGameObject("Destroyer", &object.transform()).AddComponent<AnimalDestroyer>(&facade);
		// The parts go in before the zone is told of the animal, so it can reach them while it
		// handles that call.
		facade.SetParts(parts);
		zone->OnAnimalCreated(facade);
		return facade;
	}
};

TEST(PuzzleZone, ListsAnimalsThroughLeavingReturningAndDestruction)
{
	Zone z;
	AnimalFacade& cow = z.Create("Cow0");
	AnimalFacade& pig = z.Create("Pig1");
	EXPECT_EQ(z.zone->AnimalsInZoneCount(), 2);
	engine::LogCapture log;
	cow.HandlingPuzzleZoneCollision()->SetAsLeaveFromPuzzleZone();
	cow.HandlingPuzzleZoneCollision()->SetAsLeaveFromPuzzleZone();
	EXPECT_EQ(z.zone->AnimalInZone(), (std::vector<AnimalFacade*>{&pig}));
	// The bytes D0 A1 are the UTF-8 form of a Cyrillic letter that looks like a Latin C; typing a
	// plain C here would make the search fail.
	EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Cow0 leave puzzle zone. \xD0\xA1ount 1"));
	// Sent back: it joins the end of the zone list, once.
	cow.HandlingPuzzleZoneCollision()->OnReturnedToPuzzleZone.Raise(cow);
	cow.HandlingPuzzleZoneCollision()->OnReturnedToPuzzleZone.Raise(cow);
	EXPECT_EQ(z.zone->AnimalInZone(), (std::vector<AnimalFacade*>{&pig, &cow}));
	EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Cow0 return to puzzle zone. \xD0\xA1ount 1"));
	// Destroyed after leaving: still announced as removed.
	pig.HandlingPuzzleZoneCollision()->SetAsLeaveFromPuzzleZone();
	pig.AnimalDestroyer()->Destroy();
	EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Pig1 Destroyed. \xD0\xA1ount 1"));
	// Pig1 is removed twice, once for leaving and once for being destroyed, while the doubled
	// signals for Cow0 left one entry each.
	EXPECT_EQ(z.events, (std::vector<std::string>{"+Cow0", "+Pig1", "-Cow0", "+Cow0", "-Pig1", "-Pig1"}));
	z.runtime.FlushDestroys();
	EXPECT_EQ(z.zone->AnimalInZone(), (std::vector<AnimalFacade*>{&cow}));
}

}
