#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class DiContainer;
class Text;
}

namespace Kestrane::Content {

/// Writes the coin price of a heart (the economy record's RefillCost) on the out-of-lives popup's coin
/// button, so the offer says what it costs.
class RefillPriceLabel final : public engine::Component {
public:
	explicit RefillPriceLabel(engine::Text* label);
	void InjectDependencies(engine::DiContainer& container) override;

private:
	engine::Ref<engine::Text> _label;
};

}
