/*
 * Turns queued pointer events into calls on selectable elements. A press finds the topmost hit,
 * climbs to the nearest enabled Selectable and remembers it in _pressed; moves and the release
 * then go to that element wherever the pointer is. A click follows if the release lands on the
 * same element.
 */
#include "engine/ui/EventSystem.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UiSystem.h"
#include "engine/ui/Selectable.h"

namespace engine {

void EventSystem::Process(const std::vector<PointerEvent>& events)
{
	for (const PointerEvent& event : events) {
		switch (event.kind) {
		case PointerEvent::Kind::Down:
			PointerDown(event.position);
			break;
		case PointerEvent::Kind::Up:
			PointerUp(event.position);
			break;
		case PointerEvent::Kind::Move:
			if (Selectable* pressed = _pressed.Get(); pressed != nullptr && pressed->IsInteractable())
				pressed->OnDrag(event.position);
			break;
		}
	}
}

bool EventSystem::IsPointerOverUi(const Vector2& screenPoint) const
{
	return _ui.RaycastTopmost(screenPoint) != nullptr;
}

// Climbing the parents lets a hit on a label inside a button reach the button. An enabled element
// that is not interactable is still returned, so it blocks those above it.
Selectable* EventSystem::TryFindSelectable(GameObject* hit)
{
	for (const Transform* node = hit != nullptr ? &hit->transform() : nullptr; node != nullptr; node = node->parent())
		for (Selectable* selectable : node->gameObject().GetComponents<Selectable>())
			if (selectable->enabled())
				return selectable;
	return nullptr;
}

void EventSystem::PointerDown(const Vector2& position)
{
	Selectable* target = TryFindSelectable(_ui.RaycastTopmost(position));
	_pressed = target;
	if (target != nullptr && target->IsInteractable())
		target->OnPointerDown(position);
}

void EventSystem::PointerUp(const Vector2& position)
{
	Selectable* pressed = _pressed.Get();
	// Cleared before the callbacks run, so the press has ended even if the element can no longer
	// react.
	_pressed.Reset();
	if (pressed == nullptr || !pressed->IsInteractable())
		return;
	pressed->OnPointerUp(position);
	// The release must land on the element that took the press; sliding off a button cancels it.
	if (TryFindSelectable(_ui.RaycastTopmost(position)) == pressed && pressed->IsInteractable())
		pressed->OnPointerClick();
}

}
