#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace Kestrane::Content {

/// Reports a tap on its object: a pointer release whose ray from the main camera hits this object's
/// collider first. Releases over the UI belong to the UI and are ignored, so a button click over the
/// object never counts as a tap too.
class QaTapTarget final : public engine::Component {
public:
	/// Raised once for each release over the object.
	engine::Event<> OnTapped;

	/// Whether a release at this screen point (pixels, bottom-left origin) lands on this object.
	[[nodiscard]] bool IsUnderScreenPoint(const engine::Vector2& screenPoint) const;

protected:
	void Update() override;
};

}
