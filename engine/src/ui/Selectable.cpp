/*
 * Decides whether an element may take input and which graphic represents it. The element must be
 * active and enabled, and the canvas groups above it can veto.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

bool Selectable::IsInteractable() const
{
	if (!_interactable || !isActiveAndEnabled())
		return false;
	for (const Transform* node = &transform(); node != nullptr; node = node->parent()) {
		const auto* group = node->gameObject().TryGetComponent<CanvasGroup>();
		if (group == nullptr || !group->enabled())
			continue;
		if (!group->interactable())
			return false;
		// Tested after the group's own flag, so a group can cut off its parents and still block
		// its elements itself.
		if (group->ignoreParentGroups())
			break;
	}
	return true;
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
	_targetGraphic = graphic;
}

Graphic* Selectable::targetGraphic() const
{
	if (Graphic* graphic = _targetGraphic.Get())
		return graphic;
	return gameObject().TryGetComponent<Image>();
}

}
