#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}

namespace Kestrane::Content {

/// How a modal popup comes and goes: on showing, its panel grows from Style::PopupOpenFromScale with a soft
/// overshoot while the blocker behind it darkens to its tint; on going, a stand-in of the panel shrinks and
/// fades the other way while the screen clears. It only changes looks: the popup's own objects are shown and
/// hidden exactly when the popup says, and the stand-in never catches a tap.
class PopupAppearance final : public engine::Component {
public:
	PopupAppearance(engine::Image* panel, engine::Image* blocker);

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	void PlayClosing(const engine::Image& panel, const engine::Image* blocker);

	engine::Ref<engine::Image> _panel;
	engine::Ref<engine::Image> _blocker;
	float _dimAlpha = 0.0F;
};

}
