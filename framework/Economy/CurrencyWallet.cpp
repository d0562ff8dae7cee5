/*
 * Wraps one CurrencyInt and passes its change event on. The forwarding is attached in ReadCount,
 * not in the constructor, so adds and spends before it raise nothing here.
 */
#include "framework/Economy/CurrencyWallet.h"

namespace Kestrane::Infastructure {

CurrencyWallet::CurrencyWallet() : _currencyInt(std::make_unique<CurrencyInt>(0)) {}

CurrencyWallet::~CurrencyWallet() { Unsubscribe(); }

void CurrencyWallet::Constrcut(Services::ISaveLoadService& saveLoadService)
{
	_saveLoadService = &saveLoadService;
	_registration.Register(saveLoadService, static_cast<Services::ISaveReaderWriter*>(this));
}

void CurrencyWallet::AddCount(int count)
{
	// Stored before the add, because the change event is raised inside AddCurrency and its
	// listeners may read PreviousCount.
	_previous = CurrentCount();
	_currencyInt->AddCurrency(count);
}

void CurrencyWallet::SpendCount(int count)
{
	_previous = CurrentCount();
	_currencyInt->SpendCurrency(count);
}

void CurrencyWallet::ReadCount(int count)
{
	Unsubscribe();
	_currencyInt = std::make_unique<CurrencyInt>(count);
	_currencyInt->OnChanged.Add(this, &CurrencyWallet::OnCurrencyChanged);
	_subscribed = true;
	_previous = count;
}

void CurrencyWallet::Unsubscribe()
{
	if (_subscribed)
		_currencyInt->OnChanged.Remove(this, &CurrencyWallet::OnCurrencyChanged);
	_subscribed = false;
}

}
