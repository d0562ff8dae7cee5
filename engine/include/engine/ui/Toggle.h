#pragma once
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

/// An on/off switch that flips on each click; its check graphic is enabled while it is on.
class Toggle final : public Selectable {
public:
	/// Raised with the new state whenever the state changes (by a click or by SetIsOn).
	Event<bool> OnValueChanged;

	[[nodiscard]] bool isOn() const { return _isOn; }
	void SetIsOn(bool value);
	/// Sets the state without raising OnValueChanged.
	void SetIsOnWithoutNotify(bool value);
	void SetGraphic(Graphic* graphic);

	void OnPointerClick() override;

private:
	void UpdateGraphic();

	Ref<Graphic> _graphic;
	bool _isOn = false;
};

}
