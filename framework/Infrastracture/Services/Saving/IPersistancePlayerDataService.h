#pragma once
#include <memory>

namespace Kestrane::Infastructure::Services {

struct SaveData;

/// Holder of the one live saved-progress tree (null until the start-up sequence sets it).
class IPersistancePlayerDataService {
public:
	virtual ~IPersistancePlayerDataService() = default;
	[[nodiscard]] virtual const std::shared_ptr<Services::SaveData>& SaveData() const = 0;
	virtual void SetSaveData(std::shared_ptr<Services::SaveData> saveData) = 0;
};

}
