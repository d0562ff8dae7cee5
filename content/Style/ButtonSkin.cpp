/*
 * Runs once on waking over the buttons already below its object, swapping the plain panel picture
 * and shadowing pale labels; buttons added later are not touched.
 */
#include "content/Style/ButtonSkin.h"

#include "content/Style/UiStyle.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Kestrane::Content {

void ButtonSkin::Awake()
{
	for (engine::Button* button : gameObject().GetComponentsInChildren<engine::Button>(true)) {
		auto* image = button->gameObject().TryGetComponent<engine::Image>();
		// A button with another picture, or none, is left alone, labels included.
		if (image == nullptr || image->sprite().name != engine::SpriteLibrary::RoundedPanel)
			continue;
		image->SetSprite(engine::Sprite{Style::ButtonPicture});
		image->SetType(engine::ImageType::Sliced);
		// The sum is 3 for white, so over 2.4 means an average channel above 0.8.
		for (engine::Text* label : button->gameObject().GetComponentsInChildren<engine::Text>(true))
			if (label->effect() == engine::TextEffect::None && label->color().r + label->color().g + label->color().b > 2.4F)
				label->SetEffect(engine::TextEffect::Shadow, Style::LabelOutline, 4.0F);
	}
}

}
