/*
 * Clamps opacity to 0..1, so setting 1.2 stores 1.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/Math.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha)
{
	_alpha = math::Clamp01(alpha);
}

}
