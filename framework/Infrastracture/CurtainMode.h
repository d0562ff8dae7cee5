/*
 * Names the two looks between which LoadingCurtain's per-frame step chooses.
 */
#pragma once

namespace Kestrane::Infastructure {

enum class CurtainMode { Game = 0, Transition = 1 };

}
