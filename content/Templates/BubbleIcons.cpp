/*
 * Paints the bubble icons pixel by pixel from formulas in (u, v), on squares of IconSize. Emotions
 * goes through Face to PaintFace, while Identities has Medallion sample the coat texture and lay
 * KindMark over it. Each table is a local static, so the painting happens on the first call and
 * later calls hand out the same shared data.
 */
#include "content/Templates/BubbleIcons.h"

#include "content/Templates/Identities.h"
#include "content/Visuals/AnimalCoat.h"

#include "engine/render/Texture.h"

#include <cmath>

namespace Kestrane::Content {

namespace {

using engine::Color;
using GameLogic::Emotion;

constexpr int IconSize = 64;
const Color Paper = Color::Hex(0xFFFFFF);
const Color Ink = Color::Hex(0x3A2A1A);

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// A face on the white bubble: its colour, the mouth's curve and, for crying, two tear drops.
Color PaintFace(Emotion emotion, float u, float v)
{
	// Zero is the middle of the picture and negative y is its upper half: the eyes sit at -0.1,
	// the mouth near 0.14.
	const float x = u - 0.5F;
	const float y = v - 0.5F;
	const float r = Length(x, y);
	if (emotion == Emotion::Love) {
		// A heart: two lobes over a point.
		const float hx = std::abs(x) * 2.4F;
		// Turns y over so that the lobes come out on top. At the centre hx is 0 and hy 0.25, which
		// makes the formula (0.0625 - 0.5) cubed, below zero and so red.
		const float hy = -y * 2.4F + 0.25F;
		const float heart = std::pow(hx * hx + hy * hy - 0.5F, 3.0F) - hx * hx * hy * hy * hy;
		return heart <= 0.0F ? Color::Hex(0xE5484D) : Paper;
	}
	const Color skin = emotion == Emotion::Happy ? Color::Hex(0xFFD23F) : Color::Hex(0x7FB3F0);
	// The tests run from the outside in and the first match wins: paper, the ink rim between 0.42
	// and 0.46, the features, and skin for what is left.
	if (r > 0.46F)
		return Paper;
	if (r > 0.42F)
		return Ink;
	if (Length(std::abs(x) - 0.15F, y + 0.1F) < 0.06F)
		return Ink;
	const float smile = emotion == Emotion::Happy ? 1.0F : -1.0F;
	// For a happy face the line lies at about 0.21 in the middle and 0.14 at the ends, so it sags
	// into a smile; the other sign puts the middle at about 0.07, a frown.
	const float mouthY = 0.14F + smile * (0.09F - x * x * 2.2F) * 0.8F;
	if (std::abs(x) < 0.2F && std::abs(y - mouthY) < 0.035F)
		return Ink;
	if (emotion == Emotion::Cry && std::abs(std::abs(x) - 0.15F) < 0.04F && y > -0.02F && y < 0.12F + std::abs(x))
		return Color::Hex(0x1E6FD9);
	return skin;
}

std::shared_ptr<const engine::Texture> Face(Emotion emotion)
{
	return engine::Texture::Generate(IconSize, IconSize, [emotion](float u, float v) { return PaintFace(emotion, u, v); });
}

// Ears or comb that tell the kinds apart at a glance, over the coat disc.
bool KindMark(Visuals::AnimalKind kind, float x, float y)
{
	switch (kind) {
	case Visuals::AnimalKind::Cow: return std::abs(std::abs(x) - 0.3F) < 0.06F && y < -0.25F && y > -0.45F;
	case Visuals::AnimalKind::Pig: return std::abs(x) < 0.14F && std::abs(y - 0.08F) < 0.09F;
	case Visuals::AnimalKind::Lamb: return Length(std::abs(x) - 0.18F, y + 0.3F) < 0.12F;
	case Visuals::AnimalKind::Chicken: return std::abs(x) < 0.08F && y < -0.28F && y > -0.46F;
	case Visuals::AnimalKind::Horse: return std::abs(x) < 0.05F && y < -0.1F && y > -0.42F;
	}
	return false;
}

std::shared_ptr<const engine::Texture> Medallion(Visuals::AnimalKind kind, Visuals::AnimalVariant variant)
{
	const std::shared_ptr<const engine::Texture> coat = Visuals::AnimalCoat::Texture(kind, variant);
	return engine::Texture::Generate(IconSize, IconSize, [kind, coat](float u, float v) {
		const float x = u - 0.5F;
		const float y = v - 0.5F;
		const float r = Length(x, y);
		if (r > 0.47F)
			return Paper;
		if (r > 0.41F || KindMark(kind, x, y))
			return Ink;
		// The min catches u = 1, which would give an index equal to the width, one past the last
		// pixel.
		const int px = std::min(coat->width() - 1, static_cast<int>(u * static_cast<float>(coat->width())));
		const int py = std::min(coat->height() - 1, static_cast<int>(v * static_cast<float>(coat->height())));
		return coat->PixelAt(px, py);
	});
}

}

std::shared_ptr<const GameLogic::AnimalBubbleDataSO> BubbleIcons::Emotions()
{
	static const auto table = [] {
		auto data = std::make_shared<GameLogic::AnimalBubbleDataSO>();
		for (const Emotion emotion : {Emotion::Happy, Emotion::Sad, Emotion::Cry, Emotion::Love})
			data->data.push_back({emotion, Face(emotion)});
		return data;
	}();
	return table;
}

std::shared_ptr<const GameLogic::BusBubleDataSO> BubbleIcons::Identities()
{
	static const auto table = [] {
		auto data = std::make_shared<GameLogic::BusBubleDataSO>();
		// The identifiers' numbers are cast straight to the visual enums, so both sides must keep
		// the same numbering or a bubble shows the wrong animal.
		for (const GameLogic::PlaceIdentifier& identifier : AllIdentities())
			data->data.push_back({identifier, Medallion(static_cast<Visuals::AnimalKind>(identifier.TypeIdentifier),
													  static_cast<Visuals::AnimalVariant>(identifier.TextureIdentifier))});
		return data;
	}();
	return table;
}

}
