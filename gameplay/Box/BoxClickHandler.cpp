/*
 * Forwards a tap to the listeners, passing itself along.
 */
#include "gameplay/Box/BoxClickHandler.h"

namespace Kestrane::GameLogic {

void BoxClickHandler::OnClick()
{
	if (!_onClicked.Empty())
		_onClicked.Raise(*this);
}

}
