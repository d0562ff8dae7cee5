/*
 * Packs separate pictures into one RGBA texture and registers each of them in a library as a
 * region of it. Entries are sorted by height, placed on shelves, copied row by row into one pixel
 * buffer, then added as SpriteImage values that share the finished atlas. The placements list
 * links these steps: it holds where each picture's own pixels start, gutter excluded.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

struct Placement {
	const SpriteAtlasEntry* entry;
	int x = 0;
	int y = 0;
};

}

std::shared_ptr<const Texture> SpriteAtlas::PackInto(
	SpriteLibrary& library, const std::vector<SpriteAtlasEntry>& entries, int maxWidth)
{
	// Pointers into the caller's vector, used during this call. An entry without a picture is
	// dropped here and gets no sprite in the library.
	std::vector<const SpriteAtlasEntry*> order;
	for (const SpriteAtlasEntry& entry : entries)
		if (entry.picture)
			order.push_back(&entry);
	if (order.empty())
		return nullptr;
	std::stable_sort(order.begin(), order.end(),
		[](const SpriteAtlasEntry* a, const SpriteAtlasEntry* b) { return a->picture->height() > b->picture->height(); });

	// Shelves: left to right until the row is full, then a new row under the tallest of the last one.
	std::vector<Placement> placements;
	int x = 0;
	int y = 0;
	int rowHeight = 0;
	int width = 0;
	for (const SpriteAtlasEntry* entry : order) {
		const int w = entry->picture->width() + 2 * Gutter;
		const int h = entry->picture->height() + 2 * Gutter;
		// With maxWidth 100, a padded width of 60 followed by 50 starts a new row, as 110 does not
		// fit. The x > 0 test gives a picture wider than maxWidth a row of its own, so the atlas
		// can end up wider than maxWidth.
		if (x > 0 && x + w > maxWidth) {
			y += rowHeight;
			x = 0;
			rowHeight = 0;
		}
		placements.push_back({entry, x + Gutter, y + Gutter});
		x += w;
		rowHeight = std::max(rowHeight, h);
		width = std::max(width, x);
	}
	const int height = y + rowHeight;

	// The zero fill keeps the gutters and the unused shelf space transparent.
	std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U, 0);
	for (const Placement& placement : placements) {
		const Texture& picture = *placement.entry->picture;
		const std::size_t rowBytes = static_cast<std::size_t>(picture.width()) * 4U;
		for (int row = 0; row < picture.height(); ++row)
			std::memcpy(&pixels[(static_cast<std::size_t>(placement.y + row) * static_cast<std::size_t>(width) +
									static_cast<std::size_t>(placement.x)) * 4U],
				&picture.pixels()[static_cast<std::size_t>(row) * rowBytes], rowBytes);
	}
	auto atlas = std::make_shared<const Texture>(width, height, std::move(pixels));
	for (const Placement& placement : placements) {
		SpriteImage image;
		image.texture = atlas;
		image.regionX = placement.x;
		image.regionY = placement.y;
		image.regionWidth = placement.entry->picture->width();
		image.regionHeight = placement.entry->picture->height();
		image.borderLeft = placement.entry->borderLeft;
		image.borderBottom = placement.entry->borderBottom;
		image.borderRight = placement.entry->borderRight;
		image.borderTop = placement.entry->borderTop;
		image.pixelsPerUnit = placement.entry->pixelsPerUnit;
		library.Add(placement.entry->name, image);
	}
	return atlas;
}

}
