/*
 * Holds the star counter at its earlier value while one star flies to it, then lets it show the
 * real count. Start decides whether anything was won and launches ShowStars, which sets the old
 * number, waits, starts the flight and subscribes to its end; OnStarsFinished then brings the
 * counter up to date. Injection must have run before Start, or nothing is played.
 */
#include "interface/UILogic/Counters/ShowGivenStars.h"

#include "interface/UILogic/Counters/IStarsDisplayer.h"
#include "interface/UILogic/Counters/StarCounter.h"
#include "framework/Economy/ICurrency.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/RoutineWaits.h"

namespace Kestrane::GameLogic {

ShowGivenStars::ShowGivenStars(StarCounter* counter, engine::GameObject* counterObject)
	: starCounter(counter), counterTransform(counterObject)
{
}

void ShowGivenStars::Constrcut(Infastructure::IStarCurrency& starCurrency, IStarsDisplayer& starsDisplayer)
{
	_starCurrency = &starCurrency;
	_starsDisplayer = &starsDisplayer;
}

void ShowGivenStars::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &ShowGivenStars::Constrcut);
}

void ShowGivenStars::Start()
{
	if (_starCurrency == nullptr || !_starsDisplayer)
		return;
	// Only a count that went up since it was last shown was won; spending leaves Previous above Count.
	if (_starCurrency->Count() <= _starCurrency->Previous())
		return;
	StartRoutine(ShowStars());
}

engine::Routine ShowGivenStars::ShowStars()
{
	if (StarCounter* counter = starCounter.Get())
		counter->DisplayFake(_starCurrency->Previous());
	co_await engine::WaitForSeconds(DELAY_BEFORE_FLIGHT);
	// Looked up and written again because a currency change during the wait makes StarCounter show
	// the real count; going from 5 to 6, the label should read 5 when the star sets off.
	StarCounter* counter = starCounter.Get();
	if (counter != nullptr)
		counter->DisplayFake(_starCurrency->Previous());
	const engine::GameObject* target = counterTransform.Get();
	const engine::Vector3 destination = target != nullptr ? target->transform().position() : engine::Vector3{0, 0, 0};
	IStarsDisplayer* displayer = _starsDisplayer.Get();
	if (displayer == nullptr)
		co_return;
	displayer->AddToCounter(1, destination);
	_starsFinished = displayer->OnFinished().Connect([this] { OnStarsFinished(); });
}

void ShowGivenStars::OnStarsFinished()
{
	// Dropped after one use, since the displayer can raise the same event again for later flights.
	_starsFinished.Disconnect();
	if (StarCounter* counter = starCounter.Get())
		counter->UpdateCount();
	_starCurrency->Add(0);
}

void ShowGivenStars::OnDestroy() { _starsFinished.Disconnect(); }

}
