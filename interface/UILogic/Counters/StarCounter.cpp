/*
 * Keeps a label in step with the star currency by listening to its change event, while DisplayFake
 * can put any number there that stays until the next UpdateCount.
 */
#include "interface/UILogic/Counters/StarCounter.h"

#include "framework/Economy/ICurrency.h"

#include "engine/DiContainer.h"
#include "engine/ui/Text.h"

#include <string>

namespace Kestrane::GameLogic {

StarCounter::StarCounter(engine::Text* label) : text(label) {}

void StarCounter::Construct(Infastructure::IStarCurrency& star)
{
	// A repeated Construct leaves the earlier currency first, so that one change does not update
	// the label twice or from the old source.
	if (_star != nullptr)
		_star->OnChanged().Remove(this, &StarCounter::UpdateCount);
	_star = &star;
	_star->OnChanged().Add(this, &StarCounter::UpdateCount);
	UpdateCount();
}

void StarCounter::InjectDependencies(engine::DiContainer& container) { container.Invoke(this, &StarCounter::Construct); }

void StarCounter::UpdateCount()
{
	if (_star != nullptr)
		DisplayFake(_star->Count());
}

void StarCounter::DisplayFake(int count)
{
	if (engine::Text* label = text.Get())
		label->SetText(std::to_string(count));
}

void StarCounter::OnDestroy()
{
	if (_star != nullptr)
		_star->OnChanged().Remove(this, &StarCounter::UpdateCount);
	_star = nullptr;
}

}
