#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

namespace Kestrane::GameLogic {

class ConveyerController;

/// The label with the number of animals still on the belt; it keeps the template's text until the belt's
/// first count.
class ConveyerCountText final : public engine::Component {
public:
	ConveyerCountText(ConveyerController* conveyerController, engine::Text* text);

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	void OnCountUpdatedHandler();

	engine::Ref<ConveyerController> _conveyerController;
	engine::Ref<engine::Text> _text;
};

}
