/*
 * Looks up the cell's rectangle once on Awake, so the roulette can measure its edges.
 */
#include "interface/UILogic/Popup/RouletteMultiplierElement.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Kestrane::GameLogic {

void RouletteMultiplierElement::Awake() { _rectTransform = gameObject().TryGetComponent<engine::RectTransform>(); }

}
