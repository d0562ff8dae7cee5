#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}
namespace Kestrane::Infastructure {
class IStarCurrency;
}

namespace Kestrane::GameLogic {

/// Shows the star count, or for a while a given number (the count before a star flies in).
class StarCounter final : public engine::Component {
public:
	StarCounter() = default;
	explicit StarCounter(engine::Text* label);

	void Construct(Infastructure::IStarCurrency& star);
	void InjectDependencies(engine::DiContainer& container) override;

	void UpdateCount();
	void DisplayFake(int count);

protected:
	void OnDestroy() override;

private:
	engine::Ref<engine::Text> text;
	Infastructure::IStarCurrency* _star = nullptr;
};

}
