#pragma once
#include "engine/Math.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

#include <cstddef>
#include <string>
#include <unordered_map>

namespace engine {

struct UiDrawItem;

/// Each label's layout, kept from frame to frame: a label is fitted again only when its text, the size of
/// its rectangle, its font sizes, its face or the line height differ from those it was last fitted with (a
/// new text, a resized screen, a popup growing in). Labels are told apart by their object; the inputs are
/// compared in full, so an object that takes the place of a destroyed one is never shown the old layout.
class TextLayoutCache final {
public:
	/// The layout of a text item; `lineHeight` is in font sizes, `advance` measures a code point of the item's
	/// face at font size 1. The reference is valid until the next ForgetUnused.
	[[nodiscard]] const TextLayout& LayoutOf(const UiDrawItem& item, float lineHeight, const TextLayout::Advance& advance);
	/// Forgets the labels that were not asked for since the last call (called once a frame, after drawing).
	void ForgetUnused();
	/// Labels kept.
	[[nodiscard]] std::size_t size() const { return _entries.size(); }

private:
	struct Entry {
		std::string text;
		Vector2 box{0.0F, 0.0F};
		float fontSize = 0.0F;
		float minFontSize = 0.0F;
		float lineHeight = 0.0F;
		FontFace font = FontFace::Body;
		TextLayout layout;
		bool fitted = false;
		bool used = false;
	};

	std::unordered_map<const void*, Entry> _entries;
};

}
