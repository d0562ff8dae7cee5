/*
 * Sets a decal's fade each frame from the character's world height.
 */
#include "gameplay/ShadowController.h"

#include "engine/Transform.h"
#include "engine/render/DecalProjector.h"

#include <algorithm>
#include <cmath>

namespace Kestrane::GameLogic {

ShadowController::ShadowController(
	engine::DecalProjector* decalProjector, engine::Transform* character, float maxFadeDistance, float offsetY)
	: _decalProjector(decalProjector), _character(character), _maxFadeDistance(maxFadeDistance), _offsetY(offsetY)
{
}

float ShadowController::FadeFactor(float height, float maxFadeDistance, float offsetY)
{
	// The negated test also catches a NaN distance; without a usable range the shadow is simply on
	// or off.
	if (!(std::abs(maxFadeDistance) > 1e-6F))
		return height + offsetY <= 0.0F ? 1.0F : 0.0F;
	// With height 2.2, offset 0.3 and distance 5 this is 1 - 2.5 / 5 = 0.5.
	const float fade = 1.0F - (height + offsetY) / maxFadeDistance;
	// Clamp would let NaN through.
	return std::isfinite(fade) ? std::clamp(fade, 0.0F, 1.0F) : 0.0F;
}

void ShadowController::Update()
{
	engine::DecalProjector* decal = _decalProjector.Get();
	if (decal == nullptr || _character == nullptr)
		return;
	decal->SetFadeFactor(FadeFactor(_character->position().y, _maxFadeDistance, _offsetY));
}

}
