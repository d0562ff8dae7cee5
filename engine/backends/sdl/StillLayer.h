#pragma once
#include "ScreenTarget.h"
#include "Signature.h"

#include <glm/vec4.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::sdl {

/// The part of a moving 3D view that stands still, kept off screen with its depths and copied under what moves.
/// A level's ground, pen, road, fences and parked buses do not change while its animals idle, yet drawing
/// them is most of the frame; copying their colours and only the depths under what moves costs a fraction.
///
/// Each frame every batch is looked up among the last frame's: an opaque batch whose look and instances have
/// repeated over the last few frames stands still; anything else moves (translucent batches always do, being
/// blended in order over all that is opaque). What the still part's pixels depend on (the view, the light,
/// every still batch) is signed; the layer is drawn again whenever that signature changes. Opaque surfaces
/// are depth-tested, so drawing the still ones first and the moving ones over their copy gives the same
/// picture as drawing all of them together. Depths are kept in the window's own format, so the copy keeps
/// every value as it was drawn.
class StillLayer final {
public:
	/// Frames a batch must repeat before it counts as still: a bus that stops for a moment at a place is not
	/// worth drawing into the layer.
	static constexpr int StillFrames = 8;

	/// Starts this frame's sorting of batches, and the signature of its still part.
	void BeginFrame();
	/// Whether this frame's next batch, of a look and instances given as bytes, stands still; a still one goes
	/// into the signature.
	bool Classify(const void* look, std::size_t lookBytes, const void* instances, std::size_t instanceBytes, bool translucent);
	/// What the still part's pixels depend on: the caller signs the view, Classify every still batch.
	[[nodiscard]] Signature& signature() { return _signature; }

	/// Whether the layer holds this frame's still part already.
	[[nodiscard]] bool holds() const { return _held && _signature == _heldSignature; }
	/// Points drawing at the layer, sized `width` x `height`, to draw the still part into it; false (and the
	/// layer given up for good) when the driver refuses the off-screen buffers or has none of the window's depth
	/// format.
	bool BeginFill(int width, int height);
	/// Points drawing back at the screen; the layer holds this frame's still part.
	void EndFill();
	[[nodiscard]] bool disabled() const { return _disabled; }
	/// Copies the layer's colours over the whole screen and its depths over `rectangles` (left, bottom, right,
	/// top in pixels), under all that is drawn afterwards. Anything drawn afterwards tests its depth only there,
	/// so the rest of the screen's depths are left as they are: a whole copy or clear costs the software
	/// rasteriser more than the rest of the depth work together.
	void CopyUnder(const std::vector<glm::ivec4>& rectangles);

private:
	struct Record {
		std::size_t look = 0;
		std::size_t lookBytes = 0;
		std::size_t instances = 0;
		std::size_t instanceBytes = 0;
		int repeats = 0;
	};

	[[nodiscard]] const Record* Earlier(const unsigned char* look, std::size_t lookBytes, std::size_t hint);

	// This frame's batches and the last frame's: each record points into its frame's bytes.
	std::vector<unsigned char> _bytes;
	std::vector<unsigned char> _lastBytes;
	std::vector<Record> _records;
	std::vector<Record> _lastRecords;
	std::vector<std::uint8_t> _matched;
	Signature _signature;
	Signature _heldSignature;
	bool _held = false;
	bool _disabled = false;
	ScreenTarget _target{ScreenTarget::Depth::Copyable, ScreenTarget::Rows::ScreenOrder};
};

}
