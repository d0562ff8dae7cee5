#include "interface/UILogic/Counters/CoinCounter.h"

#include "framework/Economy/ICurrency.h"

#include "engine/DiContainer.h"
#include "engine/ui/Text.h"

#include <string>

namespace Kestrane::GameLogic {

CoinCounter::CoinCounter(engine::Text* label) : counter(label) {}

void CoinCounter::Construct(Infastructure::ICoinCurrency& coin)
{
	if (_coin != nullptr)
		_coin->OnChanged().Remove(this, &CoinCounter::UpdateCount);
	_coin = &coin;
	_coin->OnChanged().Add(this, &CoinCounter::UpdateCount);
	UpdateCount();
}

void CoinCounter::InjectDependencies(engine::DiContainer& container) { container.Invoke(this, &CoinCounter::Construct); }

void CoinCounter::UpdateCount()
{
	if (engine::Text* label = counter.Get(); label != nullptr && _coin != nullptr)
		label->SetText(std::to_string(_coin->Count()));
}

void CoinCounter::OnDestroy()
{
	if (_coin != nullptr)
		_coin->OnChanged().Remove(this, &CoinCounter::UpdateCount);
	_coin = nullptr;
}

}
