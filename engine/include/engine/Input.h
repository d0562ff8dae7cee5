#pragma once
#include "engine/Math.h"

#include <vector>

namespace engine {

/// One pointer change as the platform (mouse, touch) or a test reported it.
struct PointerEvent {
	enum class Kind { Down, Up, Move };
	Kind kind = Kind::Move;
	/// Screen pixels, origin at the bottom-left corner of the window.
	Vector2 position{0, 0};
};

/// The primary pointer (the left mouse button or the first finger), latched once per frame.
/// Screen coordinates are pixels with the origin at the bottom-left corner of the window; the window
/// backend flips its top-left mouse and touch coordinates before injecting them.
/// Changes injected between two frames take effect at the next BeginFrame, so every system in a frame
/// sees the same pointer state.
class Input final {
public:
	Input() = default;

	/// Latches the changes injected since the last frame: their order, the pressed and released flags
	/// and the final position and held state.
	void BeginFrame();

	void InjectPointerDown(const Vector2& position);
	void InjectPointerUp(const Vector2& position);
	void InjectPointerMove(const Vector2& position);

	/// Where the pointer is now, in screen pixels (bottom-left origin).
	[[nodiscard]] const Vector2& pointerPosition() const { return _position; }
	/// The pointer went down during this frame (true for exactly one frame per press).
	[[nodiscard]] bool pointerPressedThisFrame() const { return _pressedThisFrame; }
	/// The pointer went up during this frame.
	[[nodiscard]] bool pointerReleasedThisFrame() const { return _releasedThisFrame; }
	/// The pointer is down at the end of the latched changes.
	[[nodiscard]] bool pointerHeld() const { return _held; }
	/// Where this frame's press happened (valid when pointerPressedThisFrame).
	[[nodiscard]] const Vector2& pressPosition() const { return _pressPosition; }
	/// This frame's changes in the order they happened; the event system replays them so a press and
	/// a release within one frame still make a click.
	[[nodiscard]] const std::vector<PointerEvent>& frameEvents() const { return _frameEvents; }

private:
	std::vector<PointerEvent> _pending;
	std::vector<PointerEvent> _frameEvents;
	Vector2 _position{0, 0};
	Vector2 _pressPosition{0, 0};
	bool _held = false;
	bool _pressedThisFrame = false;
	bool _releasedThisFrame = false;
};

}
