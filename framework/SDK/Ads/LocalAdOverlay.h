#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Runtime;
class Text;
}

namespace Kestrane::Infastructure {

/// The local advertisement's look: a full-screen panel above every popup with a countdown and a close
/// button. It only shows; the mediation layer decides what a close or the end of the time means.
class LocalAdOverlay final : public engine::Component {
public:
	static constexpr int SortOrder = 1000;

	/// Builds the overlay as a root object kept across scene loads.
	static LocalAdOverlay& Create(engine::Runtime& runtime);

	void SetSecondsLeft(float seconds);
	/// Presses the close button as a finger would (tests and the headless run).
	void PressClose();

	[[nodiscard]] engine::Text* countdown() const { return _countdown.Get(); }
	[[nodiscard]] engine::Button* closeButton() const { return _close.Get(); }

	engine::Event<> OnCloseClicked;

private:
	engine::Ref<engine::Text> _countdown;
	engine::Ref<engine::Button> _close;
};

}
