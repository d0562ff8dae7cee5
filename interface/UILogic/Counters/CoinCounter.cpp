/*
 * Injection connects to the wallet's change event, and each change rewrites the label from the
 * current count; destruction cuts the connection.
 */
#include "interface/UILogic/Counters/CoinCounter.h"

#include "framework/Economy/ICurrency.h"

#include "engine/DiContainer.h"
#include "engine/ui/Text.h"

#include <string>

namespace Kestrane::GameLogic {

CoinCounter::CoinCounter(engine::Text* label) : counter(label) {}

void CoinCounter::Construct(Infastructure::ICoinCurrency& coin)
{
	_coin = &coin;
	_changed = coin.OnChanged().Connect([this] { UpdateCount(); });
	// The event reports only later changes, so the starting count is written here.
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
	_changed.Disconnect();
	_coin = nullptr;
}

}
