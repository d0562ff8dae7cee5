/*
 * Turns gameplay events into movement of a slider. Injection subscribes to the factory, and each
 * animal or bus it creates then gets its own subscription, so those created before injection are
 * not counted. Seatings and collisions both end in MoveTo, which keeps the target value and
 * restarts the tween.
 */
#include "interface/UILogic/Counters/BrainProgressBar.h"

#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/Collision/AnimalCollisionHandler.h"
#include "gameplay/Animal/MovementLogic/AnimalMovementInPuzzleZone.h"
#include "gameplay/Bus/BusAnimalPlacer.h"
#include "gameplay/Bus/BusFacade.h"
#include "gameplay/Factories/IGameFactory.h"
#include "gameplay/IPuzzleZone.h"

#include "engine/DiContainer.h"
#include "engine/Runtime.h"
#include "engine/TweenManager.h"
#include "engine/ui/Slider.h"

#include <algorithm>

namespace Kestrane::GameLogic {

BrainProgressBar::BrainProgressBar(engine::Slider* bar, float change, float start)
	: slider(bar), step(change), _target(start)
{
}

void BrainProgressBar::Construct(IGameFactory& gameFactory, IPuzzleZone& puzzleZone)
{
	(void)puzzleZone;
	_connections.push_back(gameFactory.OnAnimalCreated().Connect([this](AnimalFacade& animal) { OnAnimalCreated(animal); }));
	_connections.push_back(gameFactory.OnBusCreated().Connect([this](BusFacade& bus) { OnBusCreated(bus); }));
}

void BrainProgressBar::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &BrainProgressBar::Construct);
}

void BrainProgressBar::OnAnimalCreated(AnimalFacade& animal)
{
	// An animal without a collision handler is skipped and never lowers the bar.
	if (AnimalCollisionHandler* collisions = animal.CollisionHandler())
		_connections.push_back(collisions->OnAnimalCollided.Connect([this](AnimalFacade& other) { OnAnimalCollided(other); }));
}

void BrainProgressBar::OnBusCreated(BusFacade& bus)
{
	if (BusAnimalPlacer* placer = bus.AnimalPlacer())
		_connections.push_back(placer->AnimalPlaced.Connect([this](BusAnimalPlacer& seated) { OnAnimalPlaced(seated); }));
}

void BrainProgressBar::OnAnimalPlaced(BusAnimalPlacer& placer)
{
	(void)placer;
	// Steps from the target, not from the value on screen, so quick events add up: with step 10,
	// two seatings from 0 aim at 20 even if the bar has barely moved.
	MoveTo(_target + step);
}

// Only a run into an animal that is moving in the zone counts; the speed that matters is the other's.
void BrainProgressBar::OnAnimalCollided(AnimalFacade& other)
{
	const AnimalMovementInPuzzleZone* movement = other.MovementInPuzzleZone();
	if (movement != nullptr && movement->Speed() > 0.0F)
		MoveTo(_target - step);
}

void BrainProgressBar::MoveTo(float target)
{
	// Clamping the stored target means overshoot is not remembered: 195 plus 10 gives 200, and the
	// next collision brings it to 190.
	_target = std::min(MaxValue, std::max(MinValue, target));
	engine::Slider* bar = slider.Get();
	if (bar == nullptr)
		return;
	// The running tween is ended first, otherwise two would drive the same slider towards
	// different values.
	runtime().tweens().Kill(*bar, false);
	_tween = runtime().tweens().Value(*bar, _target, TweenSeconds);
}

}
