/*
 * Checks how a controller turns a list of bus records into queued buses when creations take time.
 * The controller asks the factory for a bus, the test decides when that creation finishes, and the
 * finished bus lands in the queue, which notes its object name. Raising the queue's removed event
 * plays a departure and makes the controller ask for the next record. After finishing a creation
 * the tests run a few frames before they look, so that the waiting code can go on.
 */
#include "gameplay/Bus/BusFacade.h"
#include "gameplay/Bus/BusQueue/BusQueueCountController.h"
#include "gameplay/Bus/BusQueue/Interfaces/IBusQueue.h"
#include "gameplay/Data/AnimalSpawnData.h"
#include "gameplay/Data/BusSpawnData.h"
#include "gameplay/Data/ConveyerSpawnData.h"
#include "gameplay/Data/LittleHouseSpawnData.h"
#include "gameplay/Factories/IGameFactory.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/TaskCompletionSource.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Kestrane::GameLogic;
using Kestrane::Data::BusSpawnData;

// Bus creations that finish when the test says so; a record of the Horse kind has no template.
class SlowFactory final : public IGameFactory {
public:
	explicit SlowFactory(engine::Runtime& runtime) : _runtime(runtime) {}
	engine::Event<BusFacade&>& OnBusCreated() override { return _bus; }
	engine::Event<AnimalFacade&>& OnAnimalCreated() override { return _animal; }
	engine::Event<LittleHouseController&>& OnLittleHouseControllerCreated() override { return _house; }
	engine::Event<ConveyerController&>& OnConveyerControllerCreated() override { return _conveyer; }
	engine::Task<LittleHouseController*> CreateLittleHouse(Kestrane::Data::LittleHouseSpawnData, engine::Transform*) override
	{
		co_return nullptr;
	}
	engine::Task<AnimalFacade*> CreateAnimal(Kestrane::Data::AnimalSpawnData, engine::Transform*) override { co_return nullptr; }
	engine::Task<ConveyerController*> CreateConveyer(Kestrane::Data::ConveyerSpawnData, engine::Transform*) override
	{
		co_return nullptr;
	}
	// Unlike the other creations this one is no coroutine. It hands out the task of a source kept
	// in `pending`, so the caller goes on waiting until FinishOne sets a result. `requested` notes
	// the call at once, before anything is finished.
	engine::Task<BusFacade*> CreateBusAsync(BusSpawnData data, engine::Transform*) override
	{
		requested.push_back(data.PlaceIdentifier.ToString());
		pending.emplace_back();
		pending.back().identity = data.PlaceIdentifier;
		return pending.back().done.task();
	}
	// Finishes the oldest pending creation.
	void FinishOne()
	{
		// `pending` must not be empty here. The entry is moved out before its result is set,
		// because the code waiting for it may then ask for another bus and so change `pending`.
		Pending next = std::move(pending.front());
		pending.pop_front();
		if (next.identity.TypeIdentifier == TypeIdentifier::Horse) {
			// The task still completes, only with a null bus, so the controller's wait ends and it
			// has to cope with having nothing to queue.
			next.done.TrySetResult(nullptr);
			return;
		}
		auto& bus = _runtime.CreateGameObject("Bus_" + next.identity.ToString()).AddComponent<BusFacade>();
		next.done.TrySetResult(&bus);
	}

	struct Pending {
		PlaceIdentifier identity;
		engine::TaskCompletionSource<BusFacade*> done;
	};
	std::deque<Pending> pending;
	std::vector<std::string> requested;

private:
	engine::Runtime& _runtime;
	engine::Event<BusFacade&> _bus;
	engine::Event<AnimalFacade&> _animal;
	engine::Event<LittleHouseController&> _house;
	engine::Event<ConveyerController&> _conveyer;
};

class RecordingQueue final : public IBusQueue {
public:
	// The count never goes down: raising `removed` is a bare signal and leaves `added` as it was.
	int Count() const override { return static_cast<int>(added.size()); }
	BusFacade* CurrentBus() const override { return nullptr; }
	engine::Event<>& OnBusRemovedFromQueue() override { return removed; }
	engine::Event<>& OnCurrentBussChanged() override { return changed; }
	void AddBus(BusFacade& bus) override { added.push_back(bus.gameObject().name()); }

	std::vector<std::string> added;
	engine::Event<> removed;
	engine::Event<> changed;
};

// Bus(TypeIdentifier::Cow) gives the identity that prints as "Cow_First".
BusSpawnData Bus(TypeIdentifier kind) { return BusSpawnData{PlaceIdentifier{TextureIdentifier::First, kind}}; }

void Settle(engine::Runtime& runtime) { runtime.RunFrames(2); }

TEST(BusQueueCountController, BringsTwoBusesThenOnePerDepartureEachRecordOnce)
{
	engine::Runtime runtime;
	SlowFactory factory(runtime);
	RecordingQueue queue;
	BusQueueCountController controller;
	controller.Construct(queue, factory);
	// The first request is made within this call; no frame has run when it is checked.
	controller.SetSpawnData({Bus(TypeIdentifier::Cow), Bus(TypeIdentifier::Pig), Bus(TypeIdentifier::Lamb)}, nullptr);
	// The second creation waits for the first bus to be queued.
	EXPECT_EQ(factory.requested, (std::vector<std::string>{"Cow_First"}));
	factory.FinishOne();
	Settle(runtime);
	EXPECT_EQ(factory.requested, (std::vector<std::string>{"Cow_First", "Pig_First"}));
	// A departure while the second creation is still under way claims the next record, not the same one.
	queue.removed.Raise();
	// Again no frame has run since the raise, so the record must be claimed while the event is
	// being handled.
	EXPECT_EQ(factory.requested, (std::vector<std::string>{"Cow_First", "Pig_First", "Lamb_First"}));
	// All three records are requested by now, but Pig and Lamb are not queued yet. A creation
	// under way still counts as a bus to come.
	EXPECT_TRUE(controller.HasBusesToCome());
	// Two creations are open, and they finish in the order of their requests, so the queue
	// receives Pig before Lamb.
	factory.FinishOne();
	factory.FinishOne();
	Settle(runtime);
	EXPECT_EQ(queue.added, (std::vector<std::string>{"Bus_Cow_First", "Bus_Pig_First", "Bus_Lamb_First"}));
	// Nothing is left to come: the win test may now see an empty queue as the end.
	EXPECT_FALSE(controller.HasBusesToCome());
	// With the records used up, a departure asks for nothing and the count stays at three.
	queue.removed.Raise();
	EXPECT_EQ(factory.requested.size(), 3U);
}

TEST(BusQueueCountController, ARecordWithoutATemplateDoesNotStallTheBuses)
{
	engine::Runtime runtime;
	SlowFactory factory(runtime);
	RecordingQueue queue;
	BusQueueCountController controller;
	controller.Construct(queue, factory);
	// Horse gives no bus, so Cow is requested in its place without any departure. Pig then follows
	// as soon as Cow is queued, so the empty record does not use up one of the two starting buses.
	controller.SetSpawnData({Bus(TypeIdentifier::Horse), Bus(TypeIdentifier::Cow), Bus(TypeIdentifier::Pig)}, nullptr);
	factory.FinishOne();
	Settle(runtime);
	EXPECT_EQ(factory.requested, (std::vector<std::string>{"Horse_First", "Cow_First"}));
	factory.FinishOne();
	Settle(runtime);
	factory.FinishOne();
	Settle(runtime);
	EXPECT_EQ(queue.added, (std::vector<std::string>{"Bus_Cow_First", "Bus_Pig_First"}));
}

}
