#include "engine/ui/Button.h"

#include "engine/Runtime.h"
#include "engine/TweenManager.h"
#include "engine/Transform.h"
#include "engine/UiSystem.h"

namespace engine {

void Button::OnPointerDown(const Vector2& position)
{
	(void)position;
	PlayPress();
	OnPressed.Raise();
}

// A short squeeze and back, so a press is felt; a press during the last one starts it again from rest.
void Button::PlayPress()
{
	const UiSystem::ButtonPressStyle& style = runtime().ui().buttonPressStyle();
	if (style.scale >= 1.0F)
		return;
	if (_press.IsActive())
		_press.Kill();
	if (!_restScale)
		_restScale = transform().localScale();
	transform().SetLocalScale(*_restScale);
	TweenManager& tweens = runtime().tweens();
	_press = tweens.Sequence();
	_press.Append(tweens.Scale(transform(), *_restScale * style.scale, style.downSeconds).SetEase(Ease::OutQuad))
		.Append(tweens.Scale(transform(), *_restScale, style.upSeconds).SetEase(Ease::OutBack));
}

void Button::OnPointerClick()
{
	runtime().ui().OnButtonClicked.Raise(*this);
	OnClick.Raise();
}

}
