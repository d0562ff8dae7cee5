#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}
namespace Kestrane::Infastructure {
class ButtonWraper;
class IHearthService;
class IHeartRegenService;
class IPopupService;
}

namespace Kestrane::GameLogic {

/// The hearts display: the count, "FULL" or the time to the next heart, and a plus button that is
/// shown only while no heart is left and opens the out-of-lives popup.
class HeartUI final : public engine::Component {
public:
	struct Parts {
		engine::Text* heartCountText = nullptr;
		engine::Text* timerText = nullptr;
		Infastructure::ButtonWraper* plusButton = nullptr;
	};

	static constexpr const char* FullText = "FULL";

	HeartUI() = default;
	explicit HeartUI(const Parts& parts);

	void Constrcut(Infastructure::IHearthService& hearthService, Infastructure::IHeartRegenService& heartRegenService,
		Infastructure::IPopupService& popupService);
	void InjectDependencies(engine::DiContainer& container) override;

protected:
	void Update() override;
	void OnEnable() override;
	void OnDisable() override;
	void OnDestroy() override;

private:
	void OnUpdatedHandler();
	void OnPlusClicked();
	void SetPlusShown(bool shown);

	engine::Ref<engine::Text> heartCountText;
	engine::Ref<engine::Text> timerText;
	engine::Ref<Infastructure::ButtonWraper> plusButton;
	Infastructure::IHearthService* _hearthService = nullptr;
	Infastructure::IHeartRegenService* _heartRegenService = nullptr;
	Infastructure::IPopupService* _popupService = nullptr;
	bool _listeningPlus = false;
	bool _outOfHearts = false;
};

}
