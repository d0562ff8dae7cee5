#pragma once
#include "engine/Task.h"

namespace Kestrane::Infastructure {

/// The data-protection consent question.
class IConsentDialog {
public:
	virtual ~IConsentDialog() = default;
	/// Asks the player; the task finishes on the main thread with the answer (true: accepted). The answer is
	/// set in the preferences, and the caller stores them to disk.
	virtual engine::Task<bool> ShowAsync() = 0;
	/// The player's last answer, kept across runs; false until one was given.
	[[nodiscard]] virtual bool HasConsent() const = 0;
};

}
