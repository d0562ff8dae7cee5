#pragma once
#include "framework/Infrastracture/Services/Saving/IPersistancePlayerDataService.h"

namespace Kestrane::Infastructure::Services {

/// Holds the one live saved-progress tree that every participant works on.
class PersistancePlayerDataService final : public IPersistancePlayerDataService {
public:
	[[nodiscard]] const std::shared_ptr<Services::SaveData>& SaveData() const override { return _saveData; }
	void SetSaveData(std::shared_ptr<Services::SaveData> saveData) override { _saveData = std::move(saveData); }

private:
	std::shared_ptr<Services::SaveData> _saveData;
};

}
