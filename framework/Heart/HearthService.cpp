/*
 * Counts hearts in a CurrencyInt and steers the regeneration countdown: a spend that leaves the
 * count below the maximum resumes it, and reaching the maximum stops it. Hearts earned by time and
 * the saved count both come in through AddUpTo, so neither can pass the maximum.
 */
#include "framework/Heart/HearthService.h"

#include "framework/Data/EconomyConfig.h"
#include "framework/Heart/IHeartRegenService.h"
#include "framework/Infrastracture/Services/Saving/SaveData.h"

#include "engine/DiContainer.h"
#include "engine/Log.h"

namespace Kestrane::Infastructure {

void HearthService::InjectDependencies(engine::DiContainer& container) { container.Invoke(this, &HearthService::Construct); }

HearthService::~HearthService() { Dispose(); }

void HearthService::Construct(
	IHeartRegenService& heartRegenService, Services::ISaveLoadService& saveLoadService, EconomyConfig& economyConfig)
{
	_heartRegenService = &heartRegenService;
	_saveLoadService = &saveLoadService;
	_economyConfig = &economyConfig;
	_max = economyConfig.StartHearts;
}

void HearthService::Initialize()
{
	// The regeneration service raises its earned hearts while reading the save; those raised
	// before this handler is added would not be counted.
	_heartRegenService->OnIncreameantHearts().Add(this, &HearthService::OnHeartsEarned);
	_subscribed = true;
	_registration.Register(*_saveLoadService, static_cast<Services::ISaveReaderWriter*>(this));
	_currency.OnChanged.Add(this, &HearthService::OnCountChanged);
}

void HearthService::Dispose()
{
	// The destructor calls Dispose again, and the flag makes that second call harmless. Without an
	// earlier Dispose, the regeneration service must still exist when this object is destroyed.
	if (_subscribed && _heartRegenService != nullptr)
		_heartRegenService->OnIncreameantHearts().Remove(this, &HearthService::OnHeartsEarned);
	_subscribed = false;
}

void HearthService::SpendHearth()
{
	_currency.SpendCurrency(1);
	if (Count() < _max)
		_heartRegenService->Resume();
}

bool HearthService::TryAddHearth()
{
	if (Count() >= _max)
		return false;
	engine::Log::Info("Added 1 Heart");
	_currency.AddCurrency(1);
	// With a maximum of 5, the add that takes 4 to 5 stops the countdown.
	if (Count() >= _max)
		_heartRegenService->Stop();
	return true;
}

void HearthService::AddMax()
{
	while (Count() < _max)
		TryAddHearth();
}

void HearthService::AddUpTo(long long count)
{
	// A zero or negative count adds nothing. Leaving at the first refusal keeps a huge count from
	// looping on.
	for (long long i = 0; i < count; ++i)
		if (!TryAddHearth())
			return;
}

void HearthService::OnHeartsEarned(int count) { AddUpTo(count); }

void HearthService::ReadSaveData(Services::SaveData& saveData)
{
	// The saved count comes on top of the hearts the catch-up has just earned.
	if (saveData.HealthData)
		AddUpTo(saveData.HealthData->Count);
}

void HearthService::WriteSaveData(Services::SaveData& saveData)
{
	if (saveData.HealthData)
		saveData.HealthData->Count = Count();
}

}
