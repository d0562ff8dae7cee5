#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class DiContainer;
}
namespace Kestrane::Audio {
class AudioService;
}

namespace Kestrane::Infastructure {

/// Base of the game's buttons, beside the engine button on the same object. A press plays
/// "button_press", runs the derived button's OnClickHandler and then raises OnClicked.
/// It listens only while enabled, so a button on a hidden popup does nothing.
class ButtonWraper : public engine::Component {
public:
	~ButtonWraper() override = default;

	void Construct(Audio::AudioService& audioService);
	void InjectDependencies(engine::DiContainer& container) override;

	/// The press handling, as the engine button's click runs it.
	void ClickLogicInvoke();

	engine::Event<> OnClicked;

protected:
	virtual void OnClickHandler() {}

	void Awake() override;
	void OnEnable() override;
	void OnDisable() override;

	engine::Ref<engine::Button> _button;
	Audio::AudioService* _audioService = nullptr;

private:
	bool _listening = false;
};

}
