#pragma once
#include "framework/FeatureMechanic/GameDesignFeaturesCollection.h"
#include "framework/Infrastracture/ILevelIndexChanger.h"
#include "framework/Infrastracture/Services/Saving/ISaveReader.h"
#include "framework/Infrastracture/Services/Saving/SaveRegistration.h"

#include "engine/Component.h"
#include "engine/DiContainer.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Kestrane::Infastructure {

class ILevelIndexChanger;

/// Records a feature as unlocked when its level is entered, and tells the win popup which feature comes
/// next and how far the player has come towards it.
class GameDesignFeaturesUnlocker final : public engine::Component, public Services::ISaveReaderWriter {
public:
	void Constructor(ILevelIndexChanger& levelIndexChanger, Services::ISaveLoadService& saveLoadService);
	void InjectDependencies(engine::DiContainer& container) override
	{
		container.Invoke(this, &GameDesignFeaturesUnlocker::Constructor);
	}

	/// Appends the feature of the level being entered (Level + 1); true when a name was added.
	bool TryUnlock();
	[[nodiscard]] std::optional<FeatureMapping> GetNextFeature() const;
	/// (done, total) levels towards the next feature.
	[[nodiscard]] std::pair<float, float> GetProgress() const;
	[[nodiscard]] float GetProgressPercent() const;

	void ReadSaveData(Services::SaveData& saveData) override;
	void WriteSaveData(Services::SaveData& saveData) override;

	/// The loaded feature list, given by the project object's builder (content/Boot/ProjectInstaller.cpp).
	std::shared_ptr<const GameDesignFeaturesCollection> gameDesignFeaturesCollection;

private:
	Services::SaveData* _saveData = nullptr;
	std::shared_ptr<std::vector<std::string>> _unlockedFeatures;
	Services::ISaveLoadService* _saveService = nullptr;
	ILevelIndexChanger* _levelIndexChanger = nullptr;
	Services::SaveRegistration _registration;
};

}
