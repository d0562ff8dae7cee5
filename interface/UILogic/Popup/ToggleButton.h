#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}

namespace Kestrane::GameLogic {

/// An on/off switch drawn by two paired views: the "on" rectangle and icon, and the "off" ones; each
/// click of its button flips it.
class ToggleButton final : public engine::Component {
public:
	struct Parts {
		engine::Button* button = nullptr;
		engine::RectTransform* activeState = nullptr;
		engine::RectTransform* inactiveState = nullptr;
		engine::Image* activeIcon = nullptr;
		engine::Image* inActiveIcon = nullptr;
	};

	ToggleButton() = default;
	explicit ToggleButton(const Parts& parts);

	/// Shows `state` and raises OnStateChanged with it, also when it did not change.
	void ChangeState(bool state);
	void ChangeState();
	[[nodiscard]] bool IsActive() const { return _isActive; }

	engine::Event<bool> OnStateChanged;

protected:
	void Awake() override;
	void OnDestroy() override;

private:
	void OnButtonClicked() { ChangeState(); }

	engine::Ref<engine::Button> button;
	engine::Ref<engine::RectTransform> activeState;
	engine::Ref<engine::RectTransform> inactiveState;
	engine::Ref<engine::Image> activeIcon;
	engine::Ref<engine::Image> inActiveIcon;
	bool _isActive = false;
	bool _listening = false;
};

}
