#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

namespace Kestrane::GameLogic {

class LittleHouseController;

/// The label over the house with the number of animals still inside.
class LittleHouseAnimalsCounter final : public engine::Component {
public:
	LittleHouseAnimalsCounter(LittleHouseController* littleHouseController, engine::Text* text);

protected:
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	void Show();

	engine::Ref<LittleHouseController> _littleHouseController;
	engine::Ref<engine::Text> _text;
};

}
