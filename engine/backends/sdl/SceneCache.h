#pragma once
#include "ScreenTarget.h"
#include "Signature.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace engine::sdl {

/// The 3D view as last drawn (the scene and the canvases in it), kept off screen so that a frame showing the same view
/// copies it instead of drawing it again. What the view's pixels depend on is written into a signature each frame; the
/// view is drawn straight to the screen while it changes, into the cache on the first frame that repeats it, and copied
/// from the cache on the frames after, until it changes again. Only colours are copied: a frame that draws something
/// tested against the view's depth afterwards (particles) does not use the cache. When the overlays drawn over the view
/// repeat as well, they are drawn into the cache too, and a frame that repeats both is one copy. The cache's depth has
/// the usual 24 bits; a window with more (some drivers give 32) may show a copied view apart from a drawn one at a few
/// edge pixels where two surfaces nearly meet.
class SceneCache final {
public:
	enum class Step {
		/// The view changed (or cannot be cached): draw it to the screen.
		Draw,
		/// The view repeats the last frame's: draw it between BeginFill and EndFill, then Copy.
		Fill,
		/// The cache holds this very view: Copy it.
		Copy,
	};

	SceneCache() = default;
	SceneCache(const SceneCache&) = delete;
	SceneCache& operator=(const SceneCache&) = delete;

	/// Starts this frame's signature.
	void BeginSignature() { _signature.Clear(); }
	/// Adds `count` values to this frame's signature, byte for byte (types without padding only).
	template <typename T>
	void Sign(const T* values, std::size_t count)
	{
		_signature.Sign(values, count);
	}
	template <typename T>
	void Sign(const T& value)
	{
		_signature.Sign(value);
	}
	/// Compares this frame's signature with the last frame's and says what to do. `restSame` is whether
	/// the parts of the view compared elsewhere repeat too; `cacheable` false draws this frame directly.
	[[nodiscard]] Step Decide(bool restSame, bool cacheable);

	/// Points drawing at the cache, sized `width` x `height`; false (draw to the screen instead, from now on)
	/// when the driver refuses the off-screen buffers.
	bool BeginFill(int width, int height);
	/// Points drawing back at the screen; the cache now holds the view (without overlays).
	void EndFill();
	/// Whether the cache holds the overlays too.
	[[nodiscard]] bool holdsOverlays() const { return _holdsOverlays; }
	/// Points drawing at the cache, which holds the view, to draw this frame's overlays over it; false when it
	/// holds no view to draw them over.
	bool BeginOverlays();
	/// Points drawing back at the screen; the cache now holds the overlays too.
	void EndOverlays();
	/// Draws the cached colours over the whole screen.
	void Copy();

private:
	Signature _signature;
	Signature _lastSignature;
	bool _holds = false;
	bool _holdsOverlays = false;
	bool _disabled = false;
	ScreenTarget _target{ScreenTarget::Depth::Hidden};
};

}
