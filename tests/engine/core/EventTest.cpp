/*
 * Checks an event's subscriber list: call order, duplicates, removal, changes made while raising,
 * and connections that unsubscribe when they end. Handlers record their calls in a local vector or
 * counter, which each test compares after one or more raises. Subscribers are removed by object
 * and method, by the key that Add returns, or through a Connection.
 */
#include "engine/Event.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Listener {
	std::vector<std::string>* calls;
	std::string name;
	void OnRaised(int value) { calls->push_back(name + std::to_string(value)); }
};

TEST(Event, RaiseCallsEverySubscriberInOrderIncludingDuplicates)
{
	std::vector<std::string> calls;
	Listener a{&calls, "a"};
	Listener b{&calls, "b"};
	engine::Event<int> event;
	event.Add(&a, &Listener::OnRaised);
	event.Add(&b, &Listener::OnRaised);
	event.Add(&a, &Listener::OnRaised);
	event.Raise(1);
	EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a1"}));

	calls.clear();
	// The list is a, b, a. The expected "a2", "b2" shows that the newest duplicate goes; dropping
	// the oldest would give "b2", "a2".
	event.Remove(&a, &Listener::OnRaised);
	event.Raise(2);
	EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b2"})) << "one removal takes one duplicate";
}

TEST(Event, RemovingAnAbsentHandlerDoesNothing)
{
	std::vector<std::string> calls;
	Listener a{&calls, "a"};
	Listener b{&calls, "b"};
	engine::Event<int> event;
	event.Add(&a, &Listener::OnRaised);
	event.Remove(&b, &Listener::OnRaised);
	// A default key matches no subscriber, so removing it must leave a in place.
	event.Remove(engine::HandlerKey{});
	event.Raise(3);
	EXPECT_EQ(calls, (std::vector<std::string>{"a3"}));
}

TEST(Event, RaiseUsesASnapshotSoHandlersMayUnsubscribeDuringIt)
{
	engine::Event<> event;
	std::vector<std::string> calls;
	// Both keys are declared ahead of the handlers because the first lambda captures them by
	// reference and reads them only when raised, after both have been assigned.
	engine::HandlerKey first;
	engine::HandlerKey second;
	first = event.Add([&] {
		calls.push_back("first");
		event.Remove(first);
		event.Remove(second);
	});
	second = event.Add([&] { calls.push_back("second"); });
	// The handler added here joins too late for the current raise. The second raise calls it once,
	// while this outer handler adds another copy that again has to wait, so "late" appears once.
	event.Add([&] { event.Add([&] { calls.push_back("late"); }); });

	event.Raise();
	EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"})) << "removed during a raise, still called in it";
	calls.clear();
	event.Raise();
	EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST(Event, ConnectionDisconnectsWhenItEndsEvenAfterTheEventIsGone)
{
	int calls = 0;
	auto event = std::make_unique<engine::Event<>>();
	{
		// Leaving the block ends the connection, so the raise after it must not increase the
		// count.
		engine::Connection connection = event->Connect([&] { ++calls; });
		event->Raise();
	}
	event->Raise();
	EXPECT_EQ(calls, 1);

	engine::Connection outlives = event->Connect([&] { ++calls; });
	// The event goes first here, so the connection must cope with having nothing left to
	// disconnect from.
	event.reset();
	outlives.Disconnect();
	EXPECT_FALSE(outlives.Connected());
}

}
