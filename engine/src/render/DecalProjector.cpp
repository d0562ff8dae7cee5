/*
 * Registers a decal with the render model on enable, unregisters it on disable and clamps its fade
 * factor.
 */
#include "engine/render/DecalProjector.h"

#include "engine/RenderModel.h"
#include "engine/Runtime.h"

#include <algorithm>

namespace engine {

void DecalProjector::SetFadeFactor(float fade) { _fadeFactor = std::clamp(fade, 0.0F, 1.0F); }

void DecalProjector::OnEnable() { runtime().render().Register(*this); }

void DecalProjector::OnDisable() { runtime().render().Unregister(*this); }

}
