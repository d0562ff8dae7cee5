#pragma once
#include "framework/Popup/Popup.h"

namespace Kestrane::Infastructure {

/// A popup without content of its own, for trying the show options.
class TestPopup2 final : public Popup {};

}
