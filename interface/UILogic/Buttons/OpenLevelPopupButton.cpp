/*
 * Injects the level's popup facade on top of the button base's own dependencies, leaving the press
 * itself to derived buttons, which find the pointer null before injection.
 */
#include "interface/UILogic/Buttons/OpenLevelPopupButton.h"

#include "interface/UILogic/Popup/IPopupServiceLevelFacade.h"

#include "engine/DiContainer.h"

namespace Kestrane::GameLogic {

void OpenLevelPopupButton::Constrcut(IPopupServiceLevelFacade& popupServiceLevelFacade)
{
	PopupServiceLevelFacade = &popupServiceLevelFacade;
}

void OpenLevelPopupButton::InjectDependencies(engine::DiContainer& container)
{
	ButtonWraper::InjectDependencies(container);
	container.Invoke(this, &OpenLevelPopupButton::Constrcut);
}

}
