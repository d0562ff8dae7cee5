#pragma once
#include "framework/Heart/IHeartRegenService.h"
#include "framework/Infrastracture/BetterTimer.h"
#include "framework/Infrastracture/Services/Saving/ISaveReader.h"
#include "framework/Infrastracture/Services/Saving/SaveRegistration.h"

#include "engine/Clock.h"
#include "engine/DiContainer.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace engine {
class Runtime;
}

namespace Kestrane {
class EconomyConfig;
}

namespace Kestrane::Infastructure {

/// Brings hearts back one interval at a time, and once per run catches up the time the game was closed.
class HeartRegenService final : public engine::IInitializable,
								public Services::ISaveReaderWriter,
								public engine::ITickable,
								public IHeartRegenService {
public:
	void Construct(Services::ISaveLoadService& saveService, EconomyConfig& economyConfig, engine::Runtime& runtime);
	void InjectDependencies(engine::DiContainer& container);

	void Initialize() override;
	void Tick() override;
	[[nodiscard]] engine::Event<int>& OnIncreameantHearts() override { return _onIncreameantHearts; }
	[[nodiscard]] std::string LeftTimeToString() const override;
	void Resume() override;
	void Stop() override;
	void ReadSaveData(Services::SaveData& saveData) override;
	void WriteSaveData(Services::SaveData& saveData) override;

	/// The countdown (for the displays and tests); null before the initialise step.
	[[nodiscard]] const BetterTimer* countdown() const { return _betterTimer.get(); }
	/// "[-][d.]hh:mm:ss[.fffffff]" of a span in 100 ns ticks.
	[[nodiscard]] static std::string TimeSpanText(std::int64_t ticks);

private:
	void OnCountdownCompleted();
	void Announce(long long hearts);
	void CatchUp();

	int _replenishIntervalInSeconds = 0;
	Services::ISaveLoadService* _saveService = nullptr;
	engine::Runtime* _runtime = nullptr;
	engine::LocalTime _lastClosetDate{};
	float _remainingTimeForNextHeartLoad = std::numeric_limits<float>::max();
	engine::Event<int> _onIncreameantHearts;
	std::unique_ptr<BetterTimer> _betterTimer;
	Services::SaveRegistration _registration;
};

}
