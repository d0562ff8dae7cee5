#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class BezierPath;
}

namespace Kestrane::GameLogic {

/// QA: logs how far along its path the object stands ("Distance :") and at which path time ("Time :").
class DistanceShower final : public engine::Component {
public:
	DistanceShower() = default;
	explicit DistanceShower(engine::BezierPath* path);

	void ShowDistance() const;

private:
	engine::Ref<engine::BezierPath> _path;
};

}
