#include "engine/Input.h"

namespace engine {

void Input::BeginFrame()
{
	_frameEvents.swap(_pending);
	_pending.clear();
	_pressedThisFrame = false;
	_releasedThisFrame = false;
	for (const PointerEvent& event : _frameEvents) {
		_position = event.position;
		if (event.kind == PointerEvent::Kind::Down) {
			// A second press without a release between (a lost touch end) still counts as a new press.
			_pressedThisFrame = true;
			_pressPosition = event.position;
			_held = true;
		} else if (event.kind == PointerEvent::Kind::Up && _held) {
			_releasedThisFrame = true;
			_held = false;
		}
	}
}

void Input::InjectPointerDown(const Vector2& position)
{
	_pending.push_back({PointerEvent::Kind::Down, position});
}

void Input::InjectPointerUp(const Vector2& position)
{
	_pending.push_back({PointerEvent::Kind::Up, position});
}

void Input::InjectPointerMove(const Vector2& position)
{
	_pending.push_back({PointerEvent::Kind::Move, position});
}

}
