/*
 * Arms the zone's animals for the saucer: Use filters them with CanBeChosen, starts their pulse
 * and switches their click handlers to UFO mode, then raises OnUsed. Cancel puts the visible
 * animals back to normal. No list of armed animals is kept, so Cancel works from whatever is in
 * the zone at that moment.
 */
#include "gameplay/Boosters/UFOBooster.h"

#include "gameplay/Animal/AnimalClickHandler.h"
#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/Animation/AnimalAnimatorHandler.h"
#include "gameplay/Animal/Hider/AnimalHider.h"
#include "gameplay/Animal/MovementLogic/AnimalMovementInPuzzleZone.h"
#include "gameplay/Animal/Placing/IPlacer.h"
#include "gameplay/IPuzzleZone.h"

#include "engine/DiContainer.h"
#include "engine/Runtime.h"

#include <algorithm>

namespace Kestrane::GameLogic {

void UFOBooster::Construct(IPuzzleZone& puzzleZone, IPlacer& placer)
{
	_puzzleZone = &puzzleZone;
	_placer = &placer;
}

void UFOBooster::InjectDependencies(engine::DiContainer& container) { container.Invoke(this, &UFOBooster::Construct); }

bool UFOBooster::IsHiding(const AnimalFacade& animal) { return animal.Hider() != nullptr && animal.Hider()->IsHiding(); }

bool UFOBooster::CanBeChosen(const AnimalFacade& animal)
{
	const AnimalMovementInPuzzleZone* movement = animal.MovementInPuzzleZone();
	return !IsHiding(animal) && animal.ClickHandler() != nullptr && movement != nullptr &&
		movement->Target() == nullptr && !movement->IsWalkingBack() && movement->IsOnInitPosition();
}

bool UFOBooster::Use()
{
	const std::vector<AnimalFacade*> animals = _puzzleZone->AnimalInZone();
	if (animals.empty())
		return false;
	// The saucer needs somewhere to set the animal down; it reserves the place when an animal is chosen.
	if (_placer->GetFreePlace() == nullptr)
		return false;
	// Separates two cases in which nobody can be chosen. With three animals all hidden, Use still
	// succeeds and raises OnUsed; with two hidden and one visible but walking back, it returns
	// false.
	const bool allHidden = std::all_of(animals.begin(), animals.end(), [](const AnimalFacade* animal) { return IsHiding(*animal); });
	std::vector<AnimalFacade*> chosen;
	for (AnimalFacade* animal : animals)
		if (CanBeChosen(*animal))
			chosen.push_back(animal);
	if (chosen.empty() && !allHidden)
		return false;
	for (AnimalFacade* animal : chosen) {
		if (AnimalAnimatorHandler* animator = animal->Animator())
			animator->bouncer().Play(animal->runtime());
		// CanBeChosen has already ruled out a null click handler; the animator is optional, so an
		// animal without one is armed but does not pulse.
		animal->ClickHandler()->EnableUFOMode();
	}
	OnUsed.Raise();
	return true;
}

bool UFOBooster::Cancel()
{
	for (AnimalFacade* animal : _puzzleZone->AnimalInZone()) {
		// Hidden animals were not armed by Use, so their pulse and click mode stay untouched.
		if (IsHiding(*animal))
			continue;
		if (AnimalAnimatorHandler* animator = animal->Animator())
			animator->bouncer().Stop();
		if (AnimalClickHandler* click = animal->ClickHandler())
			click->EnableNormalMode();
	}
	return true;
}

}
