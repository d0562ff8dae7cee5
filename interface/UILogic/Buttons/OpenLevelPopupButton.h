#pragma once
#include "framework/Popup/ButtonWraper.h"

namespace Kestrane::GameLogic {

class IPopupServiceLevelFacade;

/// Base of the buttons that open a popup of the level scene; each derived button says which.
class OpenLevelPopupButton : public Infastructure::ButtonWraper {
public:
	void Constrcut(IPopupServiceLevelFacade& popupServiceLevelFacade);
	void InjectDependencies(engine::DiContainer& container) override;

	IPopupServiceLevelFacade* PopupServiceLevelFacade = nullptr;

protected:
	void OnClickHandler() override = 0;
};

}
