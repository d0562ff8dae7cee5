#pragma once
#include "engine/Event.h"

namespace Kestrane::Infastructure {

/// The player's hearts (lives) and their maximum.
class IHearthService {
public:
	virtual ~IHearthService() = default;
	[[nodiscard]] virtual int Count() const = 0;
	[[nodiscard]] virtual int Max() const = 0;
	[[nodiscard]] virtual bool IsMax() const = 0;
	/// Raised after every change of the count (also a spend at 0).
	[[nodiscard]] virtual engine::Event<>& OnUpdated() = 0;
	/// Takes one heart (0 stays 0) and lets the regeneration run below the maximum.
	virtual void SpendHearth() = 0;
	/// Adds one heart unless at the maximum; true when added.
	virtual bool TryAddHearth() = 0;
	virtual void AddMax() = 0;
};

}
