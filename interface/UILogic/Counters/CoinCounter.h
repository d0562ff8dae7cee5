#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}
namespace Kestrane::Infastructure {
class ICoinCurrency;
}

namespace Kestrane::GameLogic {

/// Shows the coin count and follows every change of the wallet.
class CoinCounter final : public engine::Component {
public:
	CoinCounter() = default;
	explicit CoinCounter(engine::Text* label);

	void Construct(Infastructure::ICoinCurrency& coin);
	void InjectDependencies(engine::DiContainer& container) override;

protected:
	void OnDestroy() override;

private:
	void UpdateCount();

	engine::Ref<engine::Text> counter;
	Infastructure::ICoinCurrency* _coin = nullptr;
	// Ends by itself when either side goes first (a wallet may end before the counter at shutdown).
	engine::Connection _changed;
};

}
