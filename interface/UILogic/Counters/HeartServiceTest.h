#pragma once
#include "engine/Component.h"

namespace Kestrane::Infastructure {
class IHearthService;
}

namespace Kestrane::GameLogic {

/// QA: adds or spends a heart from two buttons.
class HeartServiceTest final : public engine::Component {
public:
	void Construct(Infastructure::IHearthService& hearthService);
	void InjectDependencies(engine::DiContainer& container) override;

	void TestAdd();
	void TestSpend();

private:
	Infastructure::IHearthService* _hearthService = nullptr;
};

}
