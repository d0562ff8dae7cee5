/*
 * Adds speed times frame time to a texture offset while running; Stop keeps the offset, so Run
 * resumes from it.
 */
#include "gameplay/Conveyer/ConveyerAnimator.h"

#include "engine/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace Kestrane::GameLogic {

ConveyerAnimator::ConveyerAnimator(engine::MeshRenderer* render, float speed) : _render(render), _speed(speed) {}

void ConveyerAnimator::Update()
{
	if (!_isRunning)
		return;
	_offset += _speed * runtime().time().deltaTime();
	// Floor also wraps backward travel: -0.25 becomes 0.75.
	_offset -= std::floor(_offset);
	// A non-finite offset would otherwise persist in later frames.
	if (!std::isfinite(_offset))
		_offset = 0.0F;
	if (engine::MeshRenderer* render = _render.Get())
		render->material().SetTextureOffset(engine::Material::DetailMap, {_offset, 0.0F});
}

}
