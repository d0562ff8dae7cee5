#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class DiContainer;
}

namespace Kestrane::Infastructure {

class IPopupService;

/// The test harness: its first button shows TestPopup1 over the current popup, its second one
/// stacks TestPopup2 on it.
class TestPopupCallScript final : public engine::Component {
public:
	TestPopupCallScript(engine::Button* button1, engine::Button* button2);

	void Construct(IPopupService& popupService);
	void InjectDependencies(engine::DiContainer& container) override;
	void Click1();
	void Click2();

protected:
	void Awake() override;
	void OnDestroy() override;

private:
	engine::Ref<engine::Button> button1;
	engine::Ref<engine::Button> button2;
	engine::HandlerKey _click1;
	engine::HandlerKey _click2;
	IPopupService* _popupService = nullptr;
};

}
