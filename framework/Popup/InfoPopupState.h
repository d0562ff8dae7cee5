#pragma once

namespace Kestrane::Infastructure {

/// Selects the icon of an info message.
enum class InfoPopupState : int {
	Tip = 0,
	Warning = 1,
	Important = 2,
};

}
