#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class DecalProjector;
class Transform;
}

namespace Kestrane::GameLogic {

/// A soft shadow decal that fades as its character rises: full at -offsetY and below, gone at
/// maxFadeDistance - offsetY and above.
class ShadowController final : public engine::Component {
public:
	ShadowController(engine::DecalProjector* decalProjector, engine::Transform* character, float maxFadeDistance = 5.0F,
		float offsetY = 0.3F);
	[[nodiscard]] static float FadeFactor(float height, float maxFadeDistance, float offsetY);

protected:
	void Update() override;

private:
	engine::Ref<engine::DecalProjector> _decalProjector;
	engine::Transform* _character;
	float _maxFadeDistance;
	float _offsetY;
};

}
