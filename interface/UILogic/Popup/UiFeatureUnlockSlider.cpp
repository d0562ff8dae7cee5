/*
 * Passes the values it is given on to a bar, a text and three icons, keeping no progress of its
 * own. The three setters are independent and can be called in any order; a part that is not set is
 * skipped.
 */
#include "interface/UILogic/Popup/UiFeatureUnlockSlider.h"

#include "engine/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cstdio>

namespace Kestrane::GameLogic {

namespace {

void ShowIf(const engine::Ref<engine::GameObject>& icon, bool shown)
{
	if (engine::GameObject* object = icon.Get())
		object->SetActive(shown);
}

// The shortest decimal form: 3 gives "3", 2.5 gives "2.5".
std::string Shortest(float value)
{
	char buffer[32];
	// Precision grows until the text reads back as the same float: 1.25 fails as "1" and "1.2" and
	// stops at "1.25". Nine significant digits are enough to tell any two floats apart.
	for (int digits = 1; digits <= 9; ++digits) {
		std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
		float parsed = 0.0F;
		if (std::sscanf(buffer, "%f", &parsed) == 1 && parsed == value)
			break;
	}
	return buffer;
}

}

UiFeatureUnlockSlider::UiFeatureUnlockSlider(const Parts& parts)
	: slider(parts.slider),
	  progressText(parts.progressText),
	  boxIcon(parts.boxIcon),
	  barnIcon(parts.barnIcon),
	  conveyorIcon(parts.conveyorIcon)
{
}

void UiFeatureUnlockSlider::SetIcon(const std::string& featureName)
{
	// The three tests exclude each other, so at most one icon is left on; an unknown name hides
	// all three.
	ShowIf(boxIcon, featureName == "Box");
	ShowIf(barnIcon, featureName == "Barn");
	ShowIf(conveyorIcon, featureName == "Conveyor");
}

void UiFeatureUnlockSlider::SetRange(std::pair<float, float> value)
{
	if (engine::Text* text = progressText.Get())
		text->SetText(Shortest(value.first) + "/" + Shortest(value.second));
}

void UiFeatureUnlockSlider::SetProgress(float value)
{
	if (engine::Slider* bar = slider.Get())
		bar->SetValue(value);
}

}
