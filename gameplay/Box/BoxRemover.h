#pragma once
#include "engine/Component.h"

namespace Kestrane::GameLogic {

/// The box that hides an animal until its way is clear. Remove plays its disappearance and lets it go.
class BoxRemover : public engine::Component {
public:
	BoxRemover() = default;
	virtual void Remove();
};

}
