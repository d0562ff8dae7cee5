#pragma once
#include <vector>

namespace engine {
class Transform;
}

namespace Kestrane::Data {
struct BusSpawnData;
}

namespace Kestrane::GameLogic {

/// Brings the level's buses in their order: two at the start, one more per departure.
class IBusQueueCountController {
public:
	virtual ~IBusQueueCountController() = default;
	virtual void SetSpawnData(const std::vector<Data::BusSpawnData>& spawnData, engine::Transform* busParent) = 0;
	/// A record is still to be created, or a creation is under way.
	[[nodiscard]] virtual bool HasBusesToCome() const = 0;
};

}
