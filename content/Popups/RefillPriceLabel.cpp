/*
 * Writes the economy record's RefillCost into a price text during injection, leaving the text as
 * built when the record or the label is absent.
 */
#include "content/Popups/RefillPriceLabel.h"

#include "framework/Data/EconomyConfig.h"

#include "engine/DiContainer.h"
#include "engine/ui/Text.h"

#include <string>

namespace Kestrane::Content {

RefillPriceLabel::RefillPriceLabel(engine::Text* label) : _label(label) {}

void RefillPriceLabel::InjectDependencies(engine::DiContainer& container)
{
	if (const auto* economy = container.TryResolve<EconomyConfig>())
		if (engine::Text* label = _label.Get())
			label->SetText(std::to_string(economy->RefillCost));
}

}
