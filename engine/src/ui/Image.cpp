/*
 * Clamps the fill amount to 0..1, so 1.2 becomes 1.
 */
#include "engine/ui/Image.h"

namespace engine {

void Image::SetFillAmount(float amount)
{
	_fillAmount = math::Clamp01(amount);
}

}
