#include "engine/ui/Button.h"

#include "engine/Runtime.h"
#include "engine/UiSystem.h"

namespace engine {

void Button::OnPointerDown(const Vector2& position)
{
	(void)position;
	OnPressed.Raise();
}

void Button::OnPointerClick()
{
	runtime().ui().OnButtonClicked.Raise(*this);
	OnClick.Raise();
}

}
