/*
 * Turns an animal kind and variant into two colours and a pattern, and paints them as a texture.
 * Texture takes the table entry from Palette, has Paint fill the image and keeps the result in a
 * static cache. Paint asks IsMark at each sampled u, v whether the point takes the marks' colour
 * or the ground's.
 */
#include "content/Visuals/AnimalCoat.h"

#include "engine/render/Texture.h"

#include <array>
#include <cmath>

namespace Kestrane::Content::Visuals {

namespace {

using engine::Color;

struct CoatEntry {
	unsigned ground;
	unsigned marks;
	CoatPattern pattern;
};

// Rows are kinds in identifier order, columns the three variants; the first variant of every kind has spots,
// the second stripes and the third patches, each on its own palette.
constexpr std::array<std::array<CoatEntry, AnimalVariantCount>, AnimalKindCount> Coats{{
	{{{0xF7F4EE, 0x1E1E1E, CoatPattern::Spots}, {0x9C3F1E, 0x4A2414, CoatPattern::Stripes},
		{0xE9C46A, 0x8B3A1E, CoatPattern::Patches}}},
	{{{0xF6A5B5, 0x8C4A36, CoatPattern::Spots}, {0xE38B4F, 0x6E3416, CoatPattern::Stripes},
		{0x3A3033, 0xF6B8C4, CoatPattern::Patches}}},
	{{{0xFAF7EF, 0x8C8C8C, CoatPattern::Spots}, {0xE0B070, 0xFFF8EC, CoatPattern::Stripes},
		{0x4A4A52, 0xE8E2D4, CoatPattern::Patches}}},
	{{{0xFFFFFF, 0xD93B2B, CoatPattern::Spots}, {0xE8A838, 0x7A4216, CoatPattern::Stripes},
		{0x2E2E2E, 0xF2F2F2, CoatPattern::Patches}}},
	{{{0x9A5530, 0xF8F1E6, CoatPattern::Spots}, {0xF4F4F4, 0x1A1A1A, CoatPattern::Stripes},
		{0xE3BC6A, 0xFFF4DC, CoatPattern::Patches}}},
}};

// Spot centres on a jittered 3 x 3 grid, fixed so every run paints the same coat.
constexpr std::array<std::array<float, 3>, 9> Spots{{
	{0.18F, 0.20F, 0.13F}, {0.52F, 0.12F, 0.10F}, {0.84F, 0.26F, 0.14F},
	{0.30F, 0.52F, 0.11F}, {0.66F, 0.48F, 0.15F}, {0.06F, 0.70F, 0.10F},
	{0.20F, 0.86F, 0.12F}, {0.56F, 0.84F, 0.12F}, {0.88F, 0.74F, 0.13F},
}};

bool InSpot(float u, float v)
{
	for (const auto& spot : Spots) {
		// Wrapped distances, so the pattern tiles without seams.
		const float du = std::min(std::abs(u - spot[0]), 1.0F - std::abs(u - spot[0]));
		const float dv = std::min(std::abs(v - spot[1]), 1.0F - std::abs(v - spot[1]));
		// At u 0.98 and v 0.70 the spot centred on 0.06, 0.70 is 0.92 away directly but 0.08
		// wrapped, so its radius of 0.10 covers the point.
		if (du * du + dv * dv < spot[2] * spot[2])
			return true;
	}
	return false;
}

bool InStripe(float u, float v)
{
	// The factor must stay whole for the bands to meet at the edges. At u 0.5 and v 0.4 the band
	// is 2.7, and its fraction 0.7 leaves the point on the ground colour.
	const float band = (u + v) * 3.0F;
	return band - std::floor(band) < 0.42F;
}

bool InPatch(float u, float v)
{
	constexpr float Tau = 6.2831853F;
	// Each sine makes whole turns across the unit square, so opposite edges match.
	const float field = std::sin(u * Tau + 0.7F) * std::sin(v * Tau + 1.9F)
		+ 0.45F * std::sin((u * 2.0F + v) * Tau + 0.3F);
	return field > 0.3F;
}

bool IsMark(CoatPattern pattern, float u, float v)
{
	switch (pattern) {
	case CoatPattern::Spots:
		return InSpot(u, v);
	case CoatPattern::Stripes:
		return InStripe(u, v);
	case CoatPattern::Patches:
		return InPatch(u, v);
	}
	return false;
}

}

CoatPalette AnimalCoat::Palette(AnimalKind kind, AnimalVariant variant)
{
	// The checked at throws for a kind or variant outside the table.
	const CoatEntry& entry = Coats.at(static_cast<std::size_t>(kind)).at(static_cast<std::size_t>(variant));
	return CoatPalette{Color::Hex(entry.ground), Color::Hex(entry.marks), entry.pattern};
}

std::shared_ptr<const engine::Texture> AnimalCoat::Texture(AnimalKind kind, AnimalVariant variant)
{
	static std::array<std::shared_ptr<const engine::Texture>, AnimalKindCount * AnimalVariantCount> cache;
	// Slots run kind by kind: the Second variant of Lamb lands in 2 * 3 + 1 = 7.
	auto& slot = cache.at(static_cast<std::size_t>(kind) * AnimalVariantCount + static_cast<std::size_t>(variant));
	if (slot == nullptr)
		slot = Paint(Palette(kind, variant));
	return slot;
}

std::shared_ptr<engine::Texture> AnimalCoat::Paint(const CoatPalette& palette, int size)
{
	// The lambda holds the palette by reference and Texture passes a temporary, so it must not run
	// after Paint has returned.
	return engine::Texture::Generate(size, size, [&palette](float u, float v) {
		return IsMark(palette.pattern, u, v) ? palette.marks : palette.ground;
	});
}

}
