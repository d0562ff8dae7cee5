#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>
#include <utility>

namespace engine {
class GameObject;
class Slider;
class Text;
}

namespace Kestrane::GameLogic {

/// The win popup's progress towards the next game feature: a bar, "{done}/{total}" and the feature's icon.
class UiFeatureUnlockSlider final : public engine::Component {
public:
	struct Parts {
		engine::Slider* slider = nullptr;
		engine::Text* progressText = nullptr;
		engine::GameObject* boxIcon = nullptr;
		engine::GameObject* barnIcon = nullptr;
		engine::GameObject* conveyorIcon = nullptr;
	};

	UiFeatureUnlockSlider() = default;
	explicit UiFeatureUnlockSlider(const Parts& parts);

	/// Shows the icon whose feature name equals `featureName` exactly ("Box", "Barn", "Conveyor").
	void SetIcon(const std::string& featureName);
	/// "{0}/{1}", each in its shortest decimal form.
	void SetRange(std::pair<float, float> value);
	/// The bar's fraction, 0 to 1.
	void SetProgress(float value);

private:
	engine::Ref<engine::Slider> slider;
	engine::Ref<engine::Text> progressText;
	engine::Ref<engine::GameObject> boxIcon;
	engine::Ref<engine::GameObject> barnIcon;
	engine::Ref<engine::GameObject> conveyorIcon;
};

}
