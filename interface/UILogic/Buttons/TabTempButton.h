#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"

namespace Kestrane::Infastructure {
class ButtonWraper;
class IPopupService;
}

namespace Kestrane::GameLogic {

/// A tab of a feature that is not in the game yet: a press shows the "Coming Soon" tip.
class TabTempButton final : public engine::Component {
public:
	static constexpr const char* ComingSoon = "Coming Soon";

	TabTempButton() = default;
	explicit TabTempButton(Infastructure::ButtonWraper* button);

	void Constrcut(Infastructure::IPopupService& popupService);
	void InjectDependencies(engine::DiContainer& container) override;

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	void OnClicked();
	static engine::Task<void> ShowComingSoon(Infastructure::IPopupService& popupService);

	engine::Ref<Infastructure::ButtonWraper> buttonWraper;
	Infastructure::IPopupService* _popupService = nullptr;
	bool _listening = false;
};

}
