/*
 * Drives a box-removing service through hand-written fakes for the zone, the placer and the
 * free-way check, and looks at which animals come out of hiding. The service listens to two events
 * that the fakes own, so a test raises one of them directly instead of playing a move. A raise
 * makes the service ask the free-way fake about the hidden animals and release those whose way is
 * clear. The fakes' public members are the controls: a test fills them before a raise and reads
 * the recorded questions after it.
 */
#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/Collision/AnimalCollisionHandler.h"
#include "gameplay/Animal/Hider/AnimalHider.h"
#include "gameplay/Animal/Placing/IPlacer.h"
#include "gameplay/Animal/Placing/Place.h"
#include "gameplay/Animal/Utils/IAnimalIsFreeChecking.h"
#include "gameplay/Box/BoxRemover.h"
#include "gameplay/Box/BoxRemovingService.h"
#include "gameplay/IPuzzleZone.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace Kestrane::GameLogic;

class FakeZone final : public IPuzzleZone {
public:
	[[nodiscard]] int AnimalsInZoneCount() const override { return static_cast<int>(animals.size()); }
	[[nodiscard]] std::vector<AnimalFacade*> AnimalInZone() const override { return animals; }
	[[nodiscard]] engine::Event<AnimalFacade&>& OnAnimalAdded() override { return added; }
	[[nodiscard]] engine::Event<AnimalFacade&>& OnAnimalRemoved() override { return removed; }
	std::vector<AnimalFacade*> animals;
	engine::Event<AnimalFacade&> added;
	engine::Event<AnimalFacade&> removed;
};

class FakePlacer final : public IPlacer {
public:
	[[nodiscard]] int ClosedPlacesCount() const override { return 0; }
	[[nodiscard]] int OpenPlacesCount() const override { return 0; }
	[[nodiscard]] int FreePlacesCount() const override { return 0; }
	void OpenClosedPlaces(int) override {}
	[[nodiscard]] Place* GetLastReadyPlaceWithAnimal() override { return nullptr; }
	[[nodiscard]] std::vector<Place*> GetAnimalPlaceWithIdentificators(const PlaceIdentifier&) override { return {}; }
	[[nodiscard]] Place* GetFreePlace() override { return nullptr; }
	[[nodiscard]] std::vector<Place*> GetPlacesWithAnimals() override { return {}; }
	[[nodiscard]] engine::Event<Place&>& PlacesOccupiedReady() override { return ready; }
	engine::Event<Place&> ready;
};

// Answers "free" for the animals named free, and counts every question.
class FakeFreeWay final : public IAnimalIsFreeChecking {
public:
	// The hit is left unwritten. Both overloads end in the same record, so the test does not
	// depend on which one the service calls.
	bool CheckIsAnimalFree(const AnimalCollisionHandler& animal, engine::RaycastHit&) override { return CheckIsAnimalFree(animal); }
	bool CheckIsAnimalFree(const AnimalCollisionHandler& animal) override
	{
		// The name is recorded before the answer is known, so a question answered with "not free"
		// counts as well.
		asked.push_back(animal.gameObject().name());
		return free.count(animal.gameObject().name()) != 0;
	}
	std::set<std::string> free;
	std::vector<std::string> asked;
};

// Members are destroyed in reverse order: the service goes before the fakes it was given, and the
// runtime with the game objects goes last. Keep this order when adding a member.
struct Level {
	engine::Runtime runtime;
	FakeZone zone;
	FakePlacer placer;
	FakeFreeWay freeWay;
	BoxRemovingService service;

	Level()
	{
		service.Construct(placer, freeWay, zone);
		service.Initialize();
	}

	// Builds an animal with a collision handler and a hider as its only parts and lists it in the
	// zone. The order of the calls is the order in which the zone reports the animals, and the
	// expected lists of questions rely on it.
	AnimalFacade& Animal(const std::string& name, bool hiding)
	{
		engine::GameObject& object = runtime.CreateGameObject(name);
		auto& facade = object.AddComponent<AnimalFacade>();
		AnimalFacade::Parts parts;
		// The handler is added first because the hider takes it as an argument.
		parts.CollisionHandler = &object.AddComponent<AnimalCollisionHandler>(nullptr, nullptr, nullptr);
		parts.Hider = &object.AddComponent<AnimalHider>(nullptr, parts.CollisionHandler, nullptr);
		facade.SetParts(parts);
		// An animal in the open keeps a null box. A hiding one gets a child object of its own,
		// "FrontBox" for "Front".
		BoxRemover* box = nullptr;
		if (hiding)
			box = &runtime.CreateGameObject(name + "Box", &object.transform()).AddComponent<BoxRemover>();
		parts.Hider->Init(hiding, box);
		zone.animals.push_back(&facade);
		return facade;
	}

	[[nodiscard]] static bool Hidden(const AnimalFacade& animal) { return animal.Hider()->IsHiding(); }
};

TEST(BoxRemovingService, FreesOnlyHiddenAnimalsWithAFreeWayAtEachSettleOrRemoval)
{
	struct Case {
		const char* name;
		void (*raise)(Level&);
	};
	const Case cases[] = {
		{"an animal settled on a place", [](Level& level) {
			 // Each raise makes a new Place, so the second raise of this case comes from a
			 // different object than the first.
			 engine::GameObject& object = level.runtime.CreateGameObject("Place");
			 level.placer.ready.Raise(object.AddComponent<Place>());
		 }},
		{"an animal left the zone", [](Level& level) { level.zone.removed.Raise(*level.zone.animals.front()); }},
	};
	for (const Case& test : cases) {
		SCOPED_TRACE(test.name);
		Level level;
		AnimalFacade& walker = level.Animal("Walker", false);
		AnimalFacade& front = level.Animal("Front", true);
		AnimalFacade& rear = level.Animal("Rear", true);
		// Walker counts as free, so its absence from the questions shows that it was passed over
		// for not hiding. Rear is left out, so its first question is answered with "not free".
		level.freeWay.free = {"Walker", "Front"};
		// Nothing happens before the first event, even for a box whose way is already free.
		level.runtime.RunFor(0.5F);
		EXPECT_TRUE(Level::Hidden(front));
		EXPECT_TRUE(level.freeWay.asked.empty());

		test.raise(level);
		EXPECT_FALSE(Level::Hidden(front));
		EXPECT_TRUE(Level::Hidden(rear));
		EXPECT_FALSE(Level::Hidden(walker));
		// Only hidden animals cost a free-way test.
		EXPECT_EQ(level.freeWay.asked, (std::vector<std::string>{"Front", "Rear"}));

		// The rear one goes at a later event once its way is clear; the freed one is not asked again.
		level.freeWay.asked.clear();
		level.freeWay.free.insert("Rear");
		test.raise(level);
		EXPECT_FALSE(Level::Hidden(rear));
		EXPECT_EQ(level.freeWay.asked, (std::vector<std::string>{"Rear"}));
	}
}

TEST(BoxRemovingService, HearsNothingAfterItsDisposeStep)
{
	Level level;
	AnimalFacade& hidden = level.Animal("Hidden", true);
	level.freeWay.free = {"Hidden"};
	// The animal is hidden and its way is clear, so it would be released if the raise below were
	// still heard.
	level.service.Dispose();
	level.zone.removed.Raise(hidden);
	EXPECT_TRUE(Level::Hidden(hidden));
	EXPECT_TRUE(level.freeWay.asked.empty());
}

}
