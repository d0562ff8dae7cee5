#include "content/Templates/BubbleIcons.h"
#include "content/Templates/Identities.h"
#include "content/Visuals/AnimalCoat.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace Kestrane::Content;

// A player tells the three coats of a kind apart from a phone's distance, where a coat is seen as its mean
// colour: the mean colours of two coats of one kind stay this far apart (CIE76), and so do their bus icons
// over the pixels where the icons of a kind differ (their ring and the kind's silhouette are shared).
constexpr float LeastDistance = 20.0F;

struct Lab {
	float l, a, b;
};

Lab ToLab(const engine::Color& c)
{
	auto linear = [](float v) { return v <= 0.04045F ? v / 12.92F : std::pow((v + 0.055F) / 1.055F, 2.4F); };
	const float r = linear(c.r), g = linear(c.g), b = linear(c.b);
	const float x = (0.4124F * r + 0.3576F * g + 0.1805F * b) / 0.95047F;
	const float y = 0.2126F * r + 0.7152F * g + 0.0722F * b;
	const float z = (0.0193F * r + 0.1192F * g + 0.9505F * b) / 1.08883F;
	auto f = [](float t) { return t > 0.008856F ? std::cbrt(t) : 7.787F * t + 16.0F / 116.0F; };
	return {116.0F * f(y) - 16.0F, 500.0F * (f(x) - f(y)), 200.0F * (f(y) - f(z))};
}

float Distance(const Lab& p, const Lab& q) { return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b)); }

// The mean over the pixels where `mask` holds (all when it is empty).
Lab Mean(const engine::Texture& texture, const std::vector<bool>& mask = {})
{
	int counted = 0;
	engine::Color sum{0, 0, 0, 0};
	for (int y = 0; y < texture.height(); ++y)
		for (int x = 0; x < texture.width(); ++x) {
			if (!mask.empty() && !mask[static_cast<std::size_t>(y * texture.width() + x)])
				continue;
			++counted;
			const engine::Color c = texture.PixelAt(x, y);
			sum.r += c.r, sum.g += c.g, sum.b += c.b;
		}
	const float n = static_cast<float>(std::max(counted, 1));
	return ToLab({sum.r / n, sum.g / n, sum.b / n, 1.0F});
}

TEST(CoatDistance, TheThreeCoatsOfEveryKindAndTheirBusIconsStandApart)
{
	const auto icons = BubbleIcons::Identities();
	for (int kind = 0; kind < Visuals::AnimalKindCount; ++kind) {
		std::array<Lab, 3> coats{};
		std::array<Lab, 3> medallions{};
		std::array<std::shared_ptr<const engine::Texture>, 3> sprites;
		for (int variant = 0; variant < 3; ++variant) {
			const auto k = static_cast<Visuals::AnimalKind>(kind);
			const auto v = static_cast<Visuals::AnimalVariant>(variant);
			coats[static_cast<std::size_t>(variant)] = Mean(*Visuals::AnimalCoat::Texture(k, v));
			Kestrane::GameLogic::PlaceIdentifier identifier;
			identifier.TypeIdentifier = static_cast<Kestrane::GameLogic::TypeIdentifier>(kind);
			identifier.TextureIdentifier = static_cast<Kestrane::GameLogic::TextureIdentifier>(variant);
			const auto sprite = icons->GetSprite(identifier);
			ASSERT_NE(sprite, nullptr);
			sprites[static_cast<std::size_t>(variant)] = sprite;
		}
		std::vector<bool> differs(static_cast<std::size_t>(sprites[0]->width() * sprites[0]->height()));
		for (int y = 0; y < sprites[0]->height(); ++y)
			for (int x = 0; x < sprites[0]->width(); ++x) {
				const engine::Color a = sprites[0]->PixelAt(x, y), b = sprites[1]->PixelAt(x, y), c = sprites[2]->PixelAt(x, y);
				auto same = [](const engine::Color& p, const engine::Color& q) { return p.r == q.r && p.g == q.g && p.b == q.b; };
				differs[static_cast<std::size_t>(y * sprites[0]->width() + x)] = !same(a, b) || !same(b, c);
			}
		for (std::size_t variant = 0; variant < 3; ++variant)
			medallions[variant] = Mean(*sprites[variant], differs);
		for (std::size_t i = 0; i < 3; ++i)
			for (std::size_t j = i + 1; j < 3; ++j) {
				SCOPED_TRACE("kind " + std::to_string(kind) + ", coats " + std::to_string(i) + " and " + std::to_string(j));
				EXPECT_GE(Distance(coats[i], coats[j]), LeastDistance);
				EXPECT_GE(Distance(medallions[i], medallions[j]), LeastDistance) << "bus icons";
			}
	}
}

}
