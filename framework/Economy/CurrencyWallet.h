#pragma once
#include "framework/Economy/Currency.h"
#include "framework/Economy/ICurrency.h"
#include "framework/Infrastracture/Services/Saving/ISaveReader.h"
#include "framework/Infrastracture/Services/Saving/SaveRegistration.h"

#include <memory>

namespace Kestrane::Infastructure {

/// What the coin and star wallets share: a CurrencyInt whose changes the wallet passes on, the count
/// before the last change, and a save registration.
class CurrencyWallet : public Services::ISaveReaderWriter {
public:
	CurrencyWallet();
	~CurrencyWallet() override;

	void Constrcut(Services::ISaveLoadService& saveLoadService);

	[[nodiscard]] int PreviousCount() const { return _previous; }
	[[nodiscard]] int CurrentCount() const { return _currencyInt->Value(); }
	void AddCount(int count);
	void SpendCount(int count);
	/// Replaces the amount with the loaded count without any notification.
	void ReadCount(int count);
	/// Stops passing on the inner value's changes.
	void Unsubscribe();

	engine::Event<> OnChanged;

private:
	void OnCurrencyChanged() { OnChanged.Raise(); }

	int _previous = 0;
	std::unique_ptr<CurrencyInt> _currencyInt;
	Services::ISaveLoadService* _saveLoadService = nullptr;
	bool _subscribed = false;
	Services::SaveRegistration _registration;
};

}
