#pragma once
#include "engine/Routine.h"

namespace Kestrane::Infastructure {

/// Starts timed routines on a project-wide object, so that they outlive scene loads.
class ICorountineRunner {
public:
	virtual ~ICorountineRunner() = default;
	virtual engine::RoutineHandle StartCoroutine(engine::Routine routine) = 0;
};

}
