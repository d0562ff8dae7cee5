#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "framework/Popup/UIConstants.h"

namespace engine {
class Button;
class DiContainer;
}

namespace Kestrane::Infastructure {

class IPopupService;

/// Opens its popup over whatever is showing when its engine button is clicked (no press sound).
class ShowPopupButton final : public engine::Component {
public:
	explicit ShowPopupButton(POPUP popup = POPUP::PopupSettings) : popup(popup) {}

	void Construct(IPopupService& popupService);
	void InjectDependencies(engine::DiContainer& container) override;
	void OpenPopup();

protected:
	void Awake() override;
	void OnDestroy() override;

private:
	POPUP popup;
	engine::Ref<engine::Button> _button;
	engine::HandlerKey _listener;
	IPopupService* _popupService = nullptr;
};

}
