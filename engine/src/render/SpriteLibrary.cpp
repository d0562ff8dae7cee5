/*
 * Stores sprites by name and fills the store lazily. The constructor adds two generated white
 * shapes; the rest comes from Add or from sources, callbacks that draw at the current pixel scale.
 * Lookups first run the sources still pending, and a large enough scale change rewinds
 * _drawnSources so that the next lookup draws them all again.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Coverage of a rounded rectangle of `size` pixels with corner `radius` at pixel centre (x, y), with one
// pixel of soft edge so scaled panels stay smooth.
float RoundedCoverage(float x, float y, float size, float radius)
{
	// Distance past the straight part of the side, zero inside it. For size 64 and radius 24 the
	// straight half is 8, so x = 64 on the middle row gives 24, lies exactly on the edge and gets
	// coverage 0.5.
	const float dx = std::max(std::abs(x - size * 0.5F) - (size * 0.5F - radius), 0.0F);
	const float dy = std::max(std::abs(y - size * 0.5F) - (size * 0.5F - radius), 0.0F);
	const float outside = std::sqrt(dx * dx + dy * dy) - radius;
	return std::clamp(0.5F - outside, 0.0F, 1.0F);
}

std::shared_ptr<Texture> Disc(int size, float radius)
{
	const auto s = static_cast<float>(size);
	return Texture::Generate(size, size, [&](float u, float v) {
		return Color{1, 1, 1, RoundedCoverage(u * s, v * s, s, radius)};
	});
}

}

SpriteLibrary::SpriteLibrary()
{
	constexpr int PanelSize = 64;
	constexpr float PanelRadius = 24.0F;
	Add(RoundedPanel, SpriteImage{Disc(PanelSize, PanelRadius), PanelRadius, PanelRadius, PanelRadius, PanelRadius});
	Add(Circle, SpriteImage{Disc(128, 64.0F)});
}

// A region counts when both its sides are positive; otherwise the whole texture is measured, and
// no texture gives 0.
int SpriteImage::width() const { return regionWidth > 0 && regionHeight > 0 ? regionWidth : texture ? texture->width() : 0; }

int SpriteImage::height() const
{
	return regionWidth > 0 && regionHeight > 0 ? regionHeight : texture ? texture->height() : 0;
}

// An existing name is overwritten, which lets a source that runs again replace its earlier
// pictures.
void SpriteLibrary::Add(const std::string& name, SpriteImage image) { _sprites[name] = std::move(image); }

void SpriteLibrary::AddSource(Source source) { _sources.push_back(std::move(source)); }

void SpriteLibrary::SetPixelScale(float pixelsPerUnit)
{
	constexpr float Tolerance = 0.05F;
	// From a scale of 100, a change to 104 is ignored and one to 106 redraws.
	if (pixelsPerUnit <= 0.0F || std::abs(pixelsPerUnit - _pixelScale) <= _pixelScale * Tolerance)
		return;
	_pixelScale = pixelsPerUnit;
	_drawnSources = 0;
}

// A source may add pictures (and, in principle, sources); the count is taken before each call.
void SpriteLibrary::RunPendingSources() const
{
	while (_drawnSources < _sources.size()) {
		// Copied because AddSource inside the call may reallocate _sources. Advancing the counter
		// first also keeps a lookup made by the source from running it again.
		const Source source = _sources[_drawnSources++];
		source(const_cast<SpriteLibrary&>(*this), _pixelScale);
	}
}

std::vector<std::string> SpriteLibrary::Names() const
{
	RunPendingSources();
	std::vector<std::string> names;
	for (const auto& entry : _sprites)
		names.push_back(entry.first);
	return names;
}

const SpriteImage* SpriteLibrary::TryGet(const std::string& name) const
{
	RunPendingSources();
	const auto found = _sprites.find(name);
	return found == _sprites.end() ? nullptr : &found->second;
}

std::shared_ptr<const Texture> SpriteLibrary::TryGetTexture(const std::string& name) const
{
	const SpriteImage* image = TryGet(name);
	return image ? image->texture : nullptr;
}

}
