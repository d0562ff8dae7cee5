/*
 * Declares a two-bus queue driven mainly by events rather than by a per-frame update. AddBus is
 * the way in, and private handlers for arrival, door and full bus carry each bus on from there.
 * The three points are raw pointers read at each departure, so they must outlive the moves, while
 * buses and the audio service are held through references that can be tested for having gone.
 */
#pragma once
#include "gameplay/Bus/BusQueue/Interfaces/IBusQueue.h"

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <deque>

namespace engine {
class DiContainer;
class Transform;
}

namespace Kestrane::Audio {
class AudioService;
}

namespace Kestrane::GameLogic {

class BusAnimalPlacer;
class BusMovement;

/// Drives the queued buses between the waiting point, the boarding point and the leaving point: opens the
/// front bus's door at the boarding point, starts its boarding and sends it away when full.
class BusQueue final : public engine::Component, public IBusQueue {
public:
	BusQueue(engine::Transform* startPoint, engine::Transform* midPoint, engine::Transform* endPoint);

	void Construct(Audio::AudioService& audioService);
	void InjectDependencies(engine::DiContainer& container) override;

	[[nodiscard]] int Count() const override;
	[[nodiscard]] BusFacade* CurrentBus() const override;
	[[nodiscard]] engine::Event<>& OnBusRemovedFromQueue() override { return _onBusRemovedFromQueue; }
	[[nodiscard]] engine::Event<>& OnCurrentBussChanged() override { return _onCurrentBussChanged; }
	void AddBus(BusFacade& bus) override;

protected:
	void OnDestroy() override;

private:
	// Takes references that can be tested, not BusFacade&, because either bus may be destroyed
	// while the routine waits.
	engine::Routine MoveBusToTheStartAfterFirstReachedDestiantionCorun(engine::Ref<BusFacade> bus, engine::Ref<BusFacade> front);
	void RegisterBus(BusFacade& bus);
	void MoveBusToTheMid(BusFacade& bus);
	void MoveBusToTheStart(BusFacade& bus);
	void MoveBusToTheEnd(BusFacade& bus);
	void OnStartDestinationReached(BusMovement& obj);
	void OnMidDestinationReached(BusMovement& obj);
	void OnDoorOpenedHandler(BusFacade& obj);
	void OnFulled(BusAnimalPlacer& obj);
	void OnDoorClosedHandler(BusFacade& obj);
	void OnFinishDestinationReachedHandler(BusMovement& obj);
	void Prune() const;

	engine::Transform* _startPoint;
	engine::Transform* _midPoint;
	engine::Transform* _endPoint;
	// Front bus first. Mutable because the const queries Count and CurrentBus drop destroyed buses
	// before they answer.
	mutable std::deque<engine::Ref<BusFacade>> _busses;
	bool _isFirstBus = true;
	engine::Ref<Audio::AudioService> _audioService;
	engine::Event<> _onBusRemovedFromQueue;
	engine::Event<> _onCurrentBussChanged;
};

}
