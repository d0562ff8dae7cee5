#pragma once
#include "framework/Infrastracture/Services/Saving/ISaveReader.h"
#include "framework/Infrastracture/Services/Saving/SaveRegistration.h"

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"

#include <memory>
#include <vector>

namespace engine {
class DiContainer;
}
namespace Kestrane::Infastructure {
class IPopupService;
}
namespace Kestrane::Infastructure::Services {
class IPersistancePlayerDataService;
class ISaveLoadService;
}

namespace Kestrane::GameLogic {

class BoosterButton;

/// Announces each booster once, at the start of the first level that opens it. The announced indices
/// are the live progress's own list, so an addition reaches storage with the next save.
class BoosterOpenedForPlayerNotifier final : public engine::Component, public Infastructure::Services::ISaveReaderWriter {
public:
	explicit BoosterOpenedForPlayerNotifier(std::vector<BoosterButton*> boosterButtons);

	void Construct(Infastructure::IPopupService& popupService, Infastructure::Services::ISaveLoadService& saveLoadService,
		Infastructure::Services::IPersistancePlayerDataService& persistancePlayerDataService);
	void InjectDependencies(engine::DiContainer& container) override;

	void ReadSaveData(Infastructure::Services::SaveData& saveData) override;
	void WriteSaveData(Infastructure::Services::SaveData& saveData) override;

	[[nodiscard]] const std::vector<int>& notified() const;

protected:
	void OnEnable() override;
	void OnDisable() override;
	void OnDestroy() override;

private:
	void OnOpenedForPlayerHandler(int index);
	engine::Task<void> Announce(int index);
	[[nodiscard]] bool IsNotified(int index) const;

	std::vector<engine::Ref<BoosterButton>> _boosterButtons;
	Infastructure::IPopupService* _popupService = nullptr;
	Infastructure::Services::IPersistancePlayerDataService* _persistancePlayerDataService = nullptr;
	std::shared_ptr<std::vector<int>> _notifiedAboutBooster = std::make_shared<std::vector<int>>();
	/// Indices whose announcement is on its way, so that one raised twice meanwhile shows once.
	std::vector<int> _announcing;
	bool _listening = false;
	Infastructure::Services::SaveRegistration _registration;
};

}
