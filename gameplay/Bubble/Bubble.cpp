#include "gameplay/Bubble/Bubble.h"

#include "gameplay/Bubble/BubbleAnimator.h"

#include "engine/Routine.h"
#include "engine/RoutineWaits.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace Kestrane::GameLogic {

namespace {

engine::Routine HideAfter(BubbleAnimator* bubble)
{
	co_await engine::NextFrame{};
	bubble->Hide();
}

}

Bubble::Bubble(engine::MeshRenderer* icon, BubbleAnimator* bubble) : _icon(icon), _bubble(bubble) {}

void Bubble::SetSprite(std::shared_ptr<const engine::Texture> sprite)
{
	_sprite = std::move(sprite);
	engine::MeshRenderer* icon = _icon.Get();
	if (icon == nullptr)
		return;
	engine::MaterialPropertyBlock block;
	// An identity or emotion without a picture shows a clear icon in a visible frame.
	block.SetTexture("_AlbedoMap", _sprite ? _sprite : engine::Texture::Solid(engine::Color::Clear()));
	icon->SetPropertyBlock(block);
}

void Bubble::Show(bool hideAfter)
{
	if (_bubble == nullptr)
		return;
	_bubble->Show();
	// The routine belongs to this component: it ends with it.
	if (hideAfter && isActiveAndEnabled())
		StartRoutine(HideAfter(_bubble));
}

void Bubble::Hide()
{
	if (_bubble != nullptr)
		_bubble->Hide();
}

}
