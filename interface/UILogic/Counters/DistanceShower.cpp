/*
 * Logs the object's closest distance and time on a Bezier path; without a path it logs nothing.
 */
#include "interface/UILogic/Counters/DistanceShower.h"

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/paths/BezierPath.h"

#include <string>

namespace Kestrane::GameLogic {

DistanceShower::DistanceShower(engine::BezierPath* path) : _path(path) {}

void DistanceShower::ShowDistance() const
{
	const engine::BezierPath* path = _path.Get();
	if (path == nullptr)
		return;
	// Read once so that both log lines describe the same point.
	const engine::Vector3 position = transform().position();
	engine::Log::Info("Distance :" + std::to_string(path->GetClosestDistance(position)));
	engine::Log::Info("Time :" + std::to_string(path->GetClosestTime(position)));
}

}
