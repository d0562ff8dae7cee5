#pragma once
#include "framework/Infrastracture/Services/Saving/ISaveLoadService.h"
#include "framework/Infrastracture/Services/Saving/SavableValue.h"
#include "framework/Infrastracture/Services/Saving/SaveDataJson.h"

#include "engine/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Clock;
class DiContainer;
class PreferenceStore;
}

namespace Kestrane::HCKestraneCore {
template <>
struct SavableTraits<std::shared_ptr<Kestrane::Infastructure::Services::SaveData>> {
	static std::string ToText(const std::shared_ptr<Kestrane::Infastructure::Services::SaveData>& value)
	{
		return Kestrane::Infastructure::Services::SaveDataJson::ToText(value);
	}
	static Kestrane::Infastructure::Services::SaveDataJson::ReadResult FromText(std::string_view text)
	{
		return Kestrane::Infastructure::Services::SaveDataJson::FromText(text);
	}
};
}

namespace Kestrane::Infastructure::Services {

class IPersistancePlayerDataService;

/// Keeps the registered participants and stores the live tree under "Progress". The stored text is read
/// once, when the service is injected; a fresh install stores the literal null at once.
class SaveLoadService final : public ISaveLoadService, public engine::Object {
public:
	static constexpr const char* PROGRESS = "Progress";

	void Constrcut(IPersistancePlayerDataService& persistancePlayerDataService, engine::PreferenceStore& preferences,
		engine::Clock& clock);
	void InjectDependencies(engine::DiContainer& container);

	void Save() override;
	[[nodiscard]] std::shared_ptr<SaveData> GetSavableData() override;
	void Load() override;
	void Register(ISaveReader* reader) override;
	void Register(ISaveReaderWriter* readerWriter) override;
	void UnRegister(ISaveReader* reader) override;
	void UnRegister(ISaveReaderWriter* readerWriter) override;

	[[nodiscard]] std::size_t readerCount() const { return _readers.size(); }
	[[nodiscard]] std::size_t writerCount() const { return _writers.size(); }
	/// Where an unreadable stored text was kept in this run, or empty.
	[[nodiscard]] std::string keptAsideKey() const { return _savableValue ? _savableValue->keptAsideKey() : ""; }

private:
	IPersistancePlayerDataService* _persistancePlayerDataService = nullptr;
	std::unique_ptr<HCKestraneCore::SavableValue<std::shared_ptr<SaveData>>> _savableValue;
	std::vector<ISaveReader*> _readers;
	std::vector<ISaveReaderWriter*> _writers;
};

}
