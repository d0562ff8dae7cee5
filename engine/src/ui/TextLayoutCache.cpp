/*
 * Remembers the fitted layout of each object's text, so decoding and fitting run again only when
 * the text, box, font sizes, line height or font differ. LayoutOf marks the entry it serves as
 * used, and ForgetUnused drops the entries not asked for since its previous call.
 */
#include "engine/ui/TextLayoutCache.h"

#include "engine/ui/UiDrawItem.h"

namespace engine {

const TextLayout& TextLayoutCache::LayoutOf(const UiDrawItem& item, float lineHeight, const TextLayout::Advance& advance)
{
	Entry& entry = _entries[item.object];
	entry.used = true;
	const Vector2 box{item.screenRect.width, item.screenRect.height};
	// The advance function is not compared, so for one font it must keep giving the same
	// measurements.
	const bool same = entry.fitted && entry.text == item.text && entry.box == box &&
		entry.fontSize == item.fontSize && entry.minFontSize == item.minFontSize && entry.lineHeight == lineHeight &&
		entry.font == item.font;
	if (same)
		return entry.layout;
	entry.text = item.text;
	entry.box = box;
	entry.fontSize = item.fontSize;
	entry.minFontSize = item.minFontSize;
	entry.lineHeight = lineHeight;
	entry.font = item.font;
	entry.fitted = true;
	entry.layout = TextLayout::Fit(DecodeUtf8(item.text), box, item.fontSize, item.minFontSize, lineHeight, advance);
	return entry.layout;
}

void TextLayoutCache::ForgetUnused()
{
	std::erase_if(_entries, [](const auto& pair) { return !pair.second.used; });
	for (auto& [owner, entry] : _entries)
		entry.used = false;
}

}
