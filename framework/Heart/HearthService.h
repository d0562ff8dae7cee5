/*
 * Declares the heart counter behind IHearthService. The regeneration service feeds it through an
 * event, and the save system reads and writes its count. Construct must come before Initialize,
 * which uses the pointers stored there.
 */
#pragma once
#include "framework/Economy/Currency.h"
#include "framework/Heart/IHearthService.h"
#include "framework/Infrastracture/Services/Saving/ISaveReader.h"
#include "framework/Infrastracture/Services/Saving/SaveRegistration.h"

#include "engine/DiContainer.h"

namespace Kestrane {
class EconomyConfig;
}

namespace Kestrane::Infastructure {

class IHeartRegenService;

/// Keeps the heart count, capped at the configured start hearts.
class HearthService final : public IHearthService,
							public Services::ISaveReaderWriter,
							public engine::IInitializable,
							public engine::IDisposable {
public:
	~HearthService() override;
	void Construct(
		IHeartRegenService& heartRegenService, Services::ISaveLoadService& saveLoadService, EconomyConfig& economyConfig);
	void InjectDependencies(engine::DiContainer& container);

	[[nodiscard]] int Count() const override { return _currency.Value(); }
	[[nodiscard]] int Max() const override { return _max; }
	// Uses at least rather than equal, the same test with which TryAddHearth refuses a heart.
	[[nodiscard]] bool IsMax() const override { return Count() >= _max; }
	[[nodiscard]] engine::Event<>& OnUpdated() override { return _onUpdated; }
	void SpendHearth() override;
	bool TryAddHearth() override;
	void AddMax() override;

	void Initialize() override;
	void Dispose() override;
	void ReadSaveData(Services::SaveData& saveData) override;
	void WriteSaveData(Services::SaveData& saveData) override;

private:
	void OnHeartsEarned(int count);
	// Passes the currency's change event on, so listeners depend on OnUpdated and not on the
	// currency held inside.
	void OnCountChanged() { _onUpdated.Raise(); }
	/// Adds up to count hearts one at a time; stops at the maximum, where every further one is refused.
	void AddUpTo(long long count);

	// Stays 0 until Construct sets it, and with 0 hearts against a maximum of 0 TryAddHearth
	// refuses every heart.
	int _max = 0;
	IHeartRegenService* _heartRegenService = nullptr;
	Services::ISaveLoadService* _saveLoadService = nullptr;
	CurrencyInt _currency{0};
	EconomyConfig* _economyConfig = nullptr;
	engine::Event<> _onUpdated;
	// True while the handler is attached to the regeneration service, so that Dispose removes it
	// once.
	bool _subscribed = false;
	Services::SaveRegistration _registration;
};

}
