#pragma once
#include "framework/Popup/Popup.h"

#include "engine/Ref.h"

namespace engine {
class Text;
}
namespace Kestrane::Infastructure {
class ILevelIndexChanger;
}

namespace Kestrane::GameLogic {

/// Tells the player that the level is lost, with the failed level's 1-based number.
class LevelFailedPopup final : public Infastructure::Popup {
public:
	LevelFailedPopup() = default;
	explicit LevelFailedPopup(engine::Text* number);

	void Init(Infastructure::ILevelIndexChanger& levelIndexChanger);
	void Show(const Infastructure::PopupData& inData) override;
	void Close() override;

private:
	engine::Ref<engine::Text> numberText;
	Infastructure::ILevelIndexChanger* _levelIndexChanger = nullptr;
};

}
