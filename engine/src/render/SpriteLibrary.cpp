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

void SpriteLibrary::Add(const std::string& name, SpriteImage image) { _sprites[name] = std::move(image); }

const SpriteImage* SpriteLibrary::TryGet(const std::string& name) const
{
	const auto found = _sprites.find(name);
	return found == _sprites.end() ? nullptr : &found->second;
}

std::shared_ptr<const Texture> SpriteLibrary::TryGetTexture(const std::string& name) const
{
	const SpriteImage* image = TryGet(name);
	return image ? image->texture : nullptr;
}

}
