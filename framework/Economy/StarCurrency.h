/*
 * Joins the shared wallet to the star interface: the overrides forward to the CurrencyWallet
 * methods, which hold the count and its event.
 */
#pragma once
#include "framework/Economy/CurrencyWallet.h"
#include "framework/Economy/ICurrency.h"

#include "engine/DiContainer.h"

namespace Kestrane::Infastructure {

/// The star wallet: one star per won level, spent on lobby quests.
class StarCurrency final : public IStarCurrency, public CurrencyWallet, public engine::IInitializable {
public:
	void InjectDependencies(engine::DiContainer& container) { container.Invoke<CurrencyWallet>(this, &CurrencyWallet::Constrcut); }

	[[nodiscard]] int Previous() const override { return PreviousCount(); }
	[[nodiscard]] int Count() const override { return CurrentCount(); }
	// The qualified name is needed: inside this class plain OnChanged means this method, which
	// hides the event of the same name in CurrencyWallet.
	[[nodiscard]] engine::Event<>& OnChanged() override { return CurrencyWallet::OnChanged; }
	void Add(int count) override { AddCount(count); }
	void Spend(int count) override { SpendCount(count); }

	void ReadSaveData(Services::SaveData& saveData) override;
	void WriteSaveData(Services::SaveData& saveData) override;
	void Initialize() override {}
};

}
