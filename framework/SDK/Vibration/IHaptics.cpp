/*
 * Counts each requested tap and writes it to the log.
 */
#include "framework/SDK/Vibration/IHaptics.h"

#include "engine/Log.h"

namespace Kestrane::Infastructure {

void LoggedHaptics::LightImpact()
{
	++_taps;
	engine::Log::Info("Haptics: light impact");
}

}
