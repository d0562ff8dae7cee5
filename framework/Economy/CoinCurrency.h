/*
 * Joins the coin interface to the shared wallet code by forwarding its calls to the CurrencyWallet
 * base, and adds the saving of the count.
 */
#pragma once
#include "framework/Economy/CurrencyWallet.h"
#include "framework/Economy/ICurrency.h"

#include "engine/DiContainer.h"

namespace Kestrane::Infastructure {

/// The coin wallet: earned by winning, spent on boosters, revives and hearts.
class CoinCurrency final : public ICoinCurrency, public CurrencyWallet, public engine::IDisposable {
public:
	// The container calls the base class's Constrcut on this object and supplies its arguments.
	void InjectDependencies(engine::DiContainer& container) { container.Invoke<CurrencyWallet>(this, &CurrencyWallet::Constrcut); }

	[[nodiscard]] int Previous() const override { return PreviousCount(); }
	[[nodiscard]] int Count() const override { return CurrentCount(); }
	// The base must be named here, because plain OnChanged would mean this method itself and hide
	// the wallet's event.
	[[nodiscard]] engine::Event<>& OnChanged() override { return CurrencyWallet::OnChanged; }
	void Add(int count) override { AddCount(count); }
	void Spend(int count) override { SpendCount(count); }

	void ReadSaveData(Services::SaveData& saveData) override;
	void WriteSaveData(Services::SaveData& saveData) override;
	void Dispose() override { Unsubscribe(); }
};

}
