/*
 * Moves each bus through a chain of one-shot event handlers. A bus enters by AddBus and drives to
 * the boarding point or waits behind the front one; arrival opens its door, the opened door starts
 * the scan for animals, and a full bus leaves the queue, closes its door, drives away and is
 * destroyed. Each handler removes itself before it sets up the next stage, since one
 * DestinationReached event serves all three trips. Entries can go dead, so they are pruned before
 * the queue is counted or its front is taken.
 */
#include "gameplay/Bus/BusQueue/BusQueue.h"

#include "gameplay/Bubble/BusBubble.h"
#include "gameplay/Bus/BusAnimalPlacer.h"
#include "gameplay/Bus/BusDoorController.h"
#include "gameplay/Bus/BusFacade.h"
#include "gameplay/Bus/BusMovement.h"
#include "framework/Audio/AudioService.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/RoutineWaits.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"

namespace Kestrane::GameLogic {

namespace {

// Searches upwards, as the movement may sit below the facade's object; null when no facade is
// found.
BusFacade* FacadeOf(BusMovement& movement) { return movement.gameObject().TryGetComponentInParent<BusFacade>(); }

}

BusQueue::BusQueue(engine::Transform* startPoint, engine::Transform* midPoint, engine::Transform* endPoint)
	: _startPoint(startPoint), _midPoint(midPoint), _endPoint(endPoint)
{
}

void BusQueue::Construct(Audio::AudioService& audioService) { _audioService = engine::Ref<Audio::AudioService>(&audioService); }

void BusQueue::InjectDependencies(engine::DiContainer& container) { container.Invoke(this, &BusQueue::Construct); }

void BusQueue::Prune() const
{
	std::erase_if(_busses, [](const auto& bus) { return !bus.Alive(); });
}

int BusQueue::Count() const
{
	Prune();
	return static_cast<int>(_busses.size());
}

BusFacade* BusQueue::CurrentBus() const
{
	Prune();
	return _busses.empty() ? nullptr : _busses.front().Get();
}

void BusQueue::AddBus(BusFacade& bus)
{
	// Taken before registering: 0 means this bus goes straight to board, 1 means it must wait
	// behind another.
	const int queued = Count();
	if (queued >= 2) {
		engine::Log::Error("You Try Add more than 2 Buses in queue");
		return;
	}
	RegisterBus(bus);
	if (queued == 0) {
		MoveBusToTheMid(bus);
		return;
	}
	BusFacade* front = CurrentBus();
	if (front != nullptr && front->Movement()->IsMoving()) {
		StartRoutine(MoveBusToTheStartAfterFirstReachedDestiantionCorun(engine::Ref<BusFacade>(&bus), engine::Ref<BusFacade>(front)));
		return;
	}
	MoveBusToTheStart(bus);
}

// The second bus leaves for the waiting point once the first has stopped.
engine::Routine BusQueue::MoveBusToTheStartAfterFirstReachedDestiantionCorun(engine::Ref<BusFacade> bus, engine::Ref<BusFacade> front)
{
	// Either bus can be destroyed between frames, so both references are tested again; a vanished
	// front bus ends the wait too.
	while (front && front->Movement()->IsMoving())
		co_await engine::NextFrame{};
	if (BusFacade* waiting = bus.Get())
		MoveBusToTheStart(*waiting);
}

void BusQueue::RegisterBus(BusFacade& bus)
{
	_busses.emplace_back(&bus);
	bus.AnimalPlacer()->Fulled.Add(this, &BusQueue::OnFulled);
}

void BusQueue::MoveBusToTheMid(BusFacade& bus)
{
	bus.Movement()->MoveToTheCenter(_midPoint->position());
	bus.Movement()->DestinationReached.Add(this, &BusQueue::OnMidDestinationReached);
}

void BusQueue::MoveBusToTheStart(BusFacade& bus)
{
	bus.Movement()->MoveToTheStart(_startPoint->position());
	bus.Movement()->DestinationReached.Add(this, &BusQueue::OnStartDestinationReached);
}

void BusQueue::OnStartDestinationReached(BusMovement& obj)
{
	obj.DestinationReached.Remove(this, &BusQueue::OnStartDestinationReached);
	if (BusFacade* bus = FacadeOf(obj); bus != nullptr && bus->BusBubble() != nullptr)
		bus->BusBubble()->Show(false);
}

void BusQueue::OnMidDestinationReached(BusMovement& obj)
{
	obj.DestinationReached.Remove(this, &BusQueue::OnMidDestinationReached);
	// The horn sounds for the first arrival at the boarding point only; the flag clears even when
	// there is no audio service.
	if (_isFirstBus) {
		if (Audio::AudioService* audio = _audioService.Get())
			audio->Play("car_horn_1");
		_isFirstBus = false;
	}
	BusFacade* front = CurrentBus();
	if (front == nullptr)
		return;
	if (front->BusBubble() != nullptr)
		front->BusBubble()->Show(false);
	front->DoorController()->OpenDoor();
	front->DoorController()->OnDoorOpened.Add(this, &BusQueue::OnDoorOpenedHandler);
}

void BusQueue::OnDoorOpenedHandler(BusFacade& obj)
{
	obj.DoorController()->OnDoorOpened.Remove(this, &BusQueue::OnDoorOpenedHandler);
	// Raised once the door is open, not when the front entry changes, so listeners hear of a bus
	// just before it starts to scan.
	_onCurrentBussChanged.Raise();
	obj.AnimalPlacer()->StartScaningForAnimals();
}

void BusQueue::OnFulled(BusAnimalPlacer& obj)
{
	Prune();
	if (_busses.empty())
		return;
	// From the pop on, CurrentBus gives the next bus and Count is one lower, although the door is
	// still open; the local reference keeps the leaving bus within reach.
	engine::Ref<BusFacade> front = _busses.front();
	_busses.pop_front();
	obj.Fulled.Remove(this, &BusQueue::OnFulled);
	front->DoorController()->CloseDoor();
	front->DoorController()->OnDoorClosed.Add(this, &BusQueue::OnDoorClosedHandler);
}

void BusQueue::OnDoorClosedHandler(BusFacade& obj)
{
	obj.DoorController()->OnDoorClosed.Remove(this, &BusQueue::OnDoorClosedHandler);
	MoveBusToTheEnd(obj);
	obj.Movement()->DestinationReached.Add(this, &BusQueue::OnFinishDestinationReachedHandler);
	// The removal is announced here, not at the pop, so a replacement is requested after the
	// leaving bus has set off.
	_onBusRemovedFromQueue.Raise();
	if (BusFacade* next = CurrentBus())
		MoveBusToTheMid(*next);
}

void BusQueue::MoveBusToTheEnd(BusFacade& bus)
{
	if (bus.BusBubble() != nullptr)
		bus.BusBubble()->Hide();
	bus.Movement()->MoveToTheEnd(_endPoint->position());
}

void BusQueue::OnFinishDestinationReachedHandler(BusMovement& obj)
{
	obj.DestinationReached.Remove(this, &BusQueue::OnFinishDestinationReachedHandler);
	// The parent object goes when there is one, and the movement's object with it; otherwise just
	// the movement's own object.
	engine::Transform* parent = obj.transform().parent();
	runtime().Destroy(parent != nullptr ? parent->gameObject() : obj.gameObject());
}

void BusQueue::OnDestroy()
{
	// Buses already sent off dropped this subscription in OnFulled, so the queued ones are what is
	// left.
	for (const auto& bus : _busses)
		if (BusFacade* facade = bus.Get())
			facade->AnimalPlacer()->Fulled.Remove(this, &BusQueue::OnFulled);
}

}
