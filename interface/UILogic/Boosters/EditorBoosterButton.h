#pragma once
#include "framework/Popup/ButtonWraper.h"

#include <vector>

namespace Kestrane::GameLogic {

class IBooster;

/// A debug button: uses the booster of its index on every press, with no stock, state or view.
class EditorBoosterButton final : public Infastructure::ButtonWraper {
public:
	explicit EditorBoosterButton(int boosterIndex) : boosterIndex(boosterIndex) {}

	void Construct(const std::vector<IBooster*>& boosters);
	void InjectDependencies(engine::DiContainer& container) override;

protected:
	void OnClickHandler() override;

private:
	int boosterIndex;
	std::vector<IBooster*> _boosters;
};

}
