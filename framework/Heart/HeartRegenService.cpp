#include "framework/Heart/HeartRegenService.h"

#include "framework/Data/EconomyConfig.h"
#include "framework/Infrastracture/Services/Saving/SaveData.h"

#include "engine/DiContainer.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace Kestrane::Infastructure {

void HeartRegenService::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &HeartRegenService::Construct);
}

namespace {

std::string Number(double value)
{
	char text[64];
	std::snprintf(text, sizeof(text), "%.7g", value);
	return text;
}

}

void HeartRegenService::Construct(Services::ISaveLoadService& saveService, EconomyConfig& economyConfig, engine::Runtime& runtime)
{
	_saveService = &saveService;
	_runtime = &runtime;
	_replenishIntervalInSeconds = economyConfig.TimeToGetHeart;
	if (_replenishIntervalInSeconds < 1) {
		engine::Log::Error("TimeToGetHeart must be at least one second; one second is used");
		_replenishIntervalInSeconds = 1;
	}
}

void HeartRegenService::Initialize()
{
	_registration.Register(*_saveService, static_cast<Services::ISaveReaderWriter*>(this));
	_betterTimer = std::make_unique<BetterTimer>(*_runtime);
	_betterTimer->Completed.Add(this, &HeartRegenService::OnCountdownCompleted);
}

void HeartRegenService::Tick() { _betterTimer->Tick(); }

void HeartRegenService::Resume() { _betterTimer->UnPause(); }
void HeartRegenService::Stop() { _betterTimer->Pause(); }

void HeartRegenService::Announce(long long hearts)
{
	const int count = static_cast<int>(std::clamp<long long>(hearts, 0, std::numeric_limits<int>::max()));
	_onIncreameantHearts.Raise(count);
	engine::Log::Info("Added " + std::to_string(count) + " hearts by timer");
}

void HeartRegenService::OnCountdownCompleted()
{
	Announce(1);
	_betterTimer->SetTime(static_cast<float>(_replenishIntervalInSeconds));
	_betterTimer->Reset();
	engine::Log::Info("Remained seconds to next Heart " + Number(_betterTimer->CurrentValue()));
}

void HeartRegenService::ReadSaveData(Services::SaveData& saveData)
{
	if (saveData.HealthData) {
		_lastClosetDate = saveData.HealthData->LastCloseTime;
		_remainingTimeForNextHeartLoad = saveData.HealthData->RemainingTimeForNextHeart;
	}
	CatchUp();
}

// Elapsed time comes from absolute instants (the saved text carries its UTC offset), so a change of time
// zone or daylight saving between two runs neither gives nor takes hearts.
void HeartRegenService::CatchUp()
{
	using namespace std::chrono;
	// Each instant goes to 100 ns ticks first: the difference of two far-apart nanosecond time points
	// could overflow, ticks cannot.
	using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
	const std::int64_t ticks = duration_cast<Ticks>(_runtime->clock().UtcNow().time_since_epoch()).count() -
		duration_cast<Ticks>(_lastClosetDate.utc.time_since_epoch()).count();
	engine::Log::Info("elapsed Time: " + TimeSpanText(ticks));
	double elapsed = static_cast<double>(ticks) / 1e7;
	const double interval = _replenishIntervalInSeconds;
	const double remaining = std::isfinite(_remainingTimeForNextHeartLoad) ? _remainingTimeForNextHeartLoad : interval;
	double next = 0.0;
	if (elapsed > remaining) {
		Announce(1);
		elapsed -= remaining;
		Announce(static_cast<long long>(std::floor(elapsed / interval)));
		// The rest of the elapsed time is taken modulo the regeneration interval, not modulo a fixed 60
		// seconds: with 60 the next heart would come between interval - 60 and interval seconds after start
		// whatever part of the interval had already run while the game was closed, so a player who closed the
		// game 29 minutes into a 30-minute heart would wait almost the full 30 again. Keep the interval here.
		next = interval - std::fmod(elapsed, interval);
		engine::Log::Info(Number(interval) + " - " + Number(elapsed) + " % (" + Number(interval) + ") = " + Number(next));
	} else {
		next = remaining - elapsed;
	}
	// A clock set back, or a damaged save, never puts the next heart more than one interval away.
	if (next < 0.0 || next > interval)
		next = interval;
	_betterTimer->SetTime(static_cast<float>(next));
	_betterTimer->Reset();
	engine::Log::Info("Remained seconds to next Heart " + Number(_betterTimer->CurrentValue()));
}

void HeartRegenService::WriteSaveData(Services::SaveData& saveData)
{
	if (!saveData.HealthData)
		return;
	saveData.HealthData->LastCloseTime = _runtime->clock().LocalNow();
	saveData.HealthData->RemainingTimeForNextHeart = _betterTimer->CurrentValue();
}

std::string HeartRegenService::LeftTimeToString() const
{
	if (!_betterTimer || _betterTimer->IsPaused() || _betterTimer->IsCompleted())
		return "";
	const auto milliseconds = static_cast<long long>(std::llround(static_cast<double>(_betterTimer->CurrentValue()) * 1000.0));
	const long long totalSeconds = milliseconds / 1000;
	char text[16];
	std::snprintf(text, sizeof(text), "%02lld:%02lld", (totalSeconds / 60) % 60, totalSeconds % 60);
	return text;
}

std::string HeartRegenService::TimeSpanText(std::int64_t ticks)
{
	std::string text;
	// Work with the magnitude in unsigned arithmetic so the most negative span does not overflow.
	std::uint64_t magnitude =
		ticks < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
	if (ticks < 0)
		text += "-";
	constexpr std::uint64_t perSecond = 10'000'000;
	const std::uint64_t fraction = magnitude % perSecond;
	std::uint64_t seconds = magnitude / perSecond;
	const std::uint64_t days = seconds / 86400;
	seconds %= 86400;
	char buffer[64];
	if (days > 0) {
		std::snprintf(buffer, sizeof(buffer), "%llu.", static_cast<unsigned long long>(days));
		text += buffer;
	}
	std::snprintf(buffer, sizeof(buffer), "%02llu:%02llu:%02llu", static_cast<unsigned long long>(seconds / 3600),
		static_cast<unsigned long long>((seconds / 60) % 60), static_cast<unsigned long long>(seconds % 60));
	text += buffer;
	if (fraction > 0) {
		std::snprintf(buffer, sizeof(buffer), ".%07llu", static_cast<unsigned long long>(fraction));
		text += buffer;
	}
	return text;
}

}
