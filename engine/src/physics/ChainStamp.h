#pragma once
#include "engine/Transform.h"

#include <cstdint>

namespace engine {

/// Tells whether a transform's world pose may have changed since it was last read. Writes only ever raise
/// a transform's version, so the weighted sum over the parent chain rises with any write on the chain; the
/// pointer hash changes when the chain itself does (a new parent).
struct ChainStamp {
	std::uint64_t pose = 0;
	std::uint64_t topology = 1469598103934665603ULL;

	[[nodiscard]] static ChainStamp Of(const Transform& transform)
	{
		ChainStamp stamp;
		for (const Transform* node = &transform; node != nullptr; node = node->parent()) {
			stamp.pose = stamp.pose * 31U + node->version();
			stamp.topology = (stamp.topology ^ reinterpret_cast<std::uintptr_t>(node)) * 1099511628211ULL;
		}
		return stamp;
	}
	bool operator==(const ChainStamp&) const = default;
};

}
