#pragma once
#include "engine/Math.h"
#include "engine/ui/UiDrawItem.h"

namespace engine::sdl {

/// Where a UI item lands on the GPU: the matrix that takes its screen pixels (bottom-left origin) to clip
/// space, and the scissor box of its root canvas.
struct UiLayer {
	Matrix4 projection{1.0F};
	/// x, y, width, height in window pixels.
	glm::ivec4 clip{0, 0, 0, 0};
	/// The item lies on a camera canvas's plane, so it has a real depth in the 3D view.
	bool inScene = false;

	bool operator==(const UiLayer&) const = default;

	/// Overlay items map straight to the window; camera-space items map onto their canvas's plane,
	/// `planeDistance` in front of their camera, as that camera projects it.
	[[nodiscard]] static UiLayer For(const UiDrawItem& item, const Vector2& screen);
	/// Whether an item belongs on a camera canvas's plane (its camera is still there).
	[[nodiscard]] static bool IsInScene(const UiDrawItem& item);
};

}
