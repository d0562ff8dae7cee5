/*
 * Draws small pictures in code and adds them to the sprite library under the icon names. Each
 * painter maps a point (u, v), with v growing downwards, to a colour: Circle and Box give a signed
 * distance, Cover turns that into an opacity, and Over lays the colour on what is already there.
 * Distances are combined by min for a union and max for an intersection, and a negated distance
 * cuts a hole. Layers are painted from back to front, so the order of the Over calls matters.
 */
#include "content/Popups/OutcomeIcons.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Kestrane::Content {

namespace {

using engine::Color;
using Paint = std::function<Color(float u, float v)>;

// Both the side of the texture and the scale of the soft edge in Cover. One pixel is 1/128 wide,
// so Cover gives 1 at distance -1/256, 0.5 at 0 and 0 at 1/256.
constexpr int Size = 128;
const Color Clear{0, 0, 0, 0};

// 1 inside, 0 outside, with a one-pixel soft edge; `distance` is negative inside the shape.
float Cover(float distance) { return std::clamp(0.5F - distance * Size, 0.0F, 1.0F); }

// Blends colours whose channels are not multiplied by alpha, hence the division by the resulting
// alpha. An opaque colour at cover 0.5 over a half-transparent one gives alpha 0.75, made of two
// thirds upper and one third lower colour. Over Clear the upper colour comes out unchanged, so
// edges get no dark fringe. The early return avoids dividing by zero.
Color Over(const Color& below, const Color& above, float cover)
{
	const float a = above.a * cover;
	const float outA = a + below.a * (1.0F - a);
	if (outA <= 0.0F)
		return Clear;
	auto mix = [&](float top, float bottom) { return (top * a + bottom * below.a * (1.0F - a)) / outA; };
	return Color{mix(above.r, below.r), mix(above.g, below.g), mix(above.b, below.b), outA};
}

float Circle(float u, float v, float cx, float cy, float r) { return std::hypot(u - cx, v - cy) - r; }

// Here hw and hh are half sizes. Subtracting a margin from the result grows the box by that margin
// on each side and keeps its corners square.
float Box(float u, float v, float cx, float cy, float hw, float hh)
{
	const float dx = std::abs(u - cx) - hw;
	const float dy = std::abs(v - cy) - hh;
	return std::max(dx, dy);
}

Color CoinPaint(float u, float v)
{
	Color c = Over(Clear, Color::Hex(0xC98A12), Cover(Circle(u, v, 0.5F, 0.5F, 0.46F)));
	c = Over(c, Color::Hex(0xFFC531), Cover(Circle(u, v, 0.5F, 0.5F, 0.38F)));
	// A raised bar across the face reads as a coin at any size.
	return Over(c, Color::Hex(0xFFE58A), Cover(Box(u, v, 0.5F, 0.5F, 0.07F, 0.22F)));
}

Color BoxPaint(float u, float v)
{
	Color c = Over(Clear, Color::Hex(0x8B5A2B), Cover(Box(u, v, 0.5F, 0.5F, 0.4F, 0.4F)));
	c = Over(c, Color::Hex(0xC68642), Cover(Box(u, v, 0.5F, 0.5F, 0.33F, 0.33F)));
	// Distance to the nearer of the two diagonals: 0.7071 is 1/sqrt(2), which turns the difference
	// in u and v into a perpendicular distance, and 0.04 is half the plank's width. At (0.6, 0.5)
	// it is 0.0707 - 0.04 = 0.0307, outside the plank. The max below trims the planks to the inner
	// face.
	const float diagonal = std::min(std::abs(u - v), std::abs(u + v - 1.0F)) * 0.7071F - 0.04F;
	return Over(c, Color::Hex(0x8B5A2B), Cover(std::max(diagonal, Box(u, v, 0.5F, 0.5F, 0.33F, 0.33F))));
}

Color BarnPaint(float u, float v)
{
	// Walls, a roof triangle and a white door cross.
	Color c = Over(Clear, Color::Hex(0xC8372D), Cover(Box(u, v, 0.5F, 0.64F, 0.34F, 0.26F)));
	// The roof's half width grows by 1.3 per unit of v, from 0 at 0.08 to 0.416 at 0.4. The walls
	// start at 0.38 with half width 0.34, so the roof overlaps them and overhangs on both sides.
	const float roof = std::max(v - 0.4F, std::abs(u - 0.5F) - (v - 0.08F) * 1.3F);
	c = Over(c, Color::Hex(0x7A1F1A), Cover(std::max(roof, 0.08F - v)));
	// The red box that follows is 0.04 smaller on each side, which leaves a white frame.
	c = Over(c, Color::Hex(0xFFFFFF), Cover(Box(u, v, 0.5F, 0.72F, 0.13F, 0.18F)));
	return Over(c, Color::Hex(0xC8372D), Cover(Box(u, v, 0.5F, 0.72F, 0.09F, 0.14F)));
}

Color ConveyorPaint(float u, float v)
{
	// Subtracting 0.06 makes the half sizes 0.5 and 0.22, so the belt reaches both sides of the
	// picture.
	Color c = Over(Clear, Color::Hex(0x3B3F46), Cover(Box(u, v, 0.5F, 0.5F, 0.44F, 0.16F) - 0.06F));
	for (float x : {0.22F, 0.41F, 0.59F, 0.78F})
		c = Over(c, Color::Hex(0xB8BEC8), Cover(Circle(u, v, x, 0.5F, 0.07F)));
	return Over(c, Color::Hex(0xF5A623), Cover(Box(u, v, 0.5F, 0.27F, 0.3F, 0.04F)));
}

Color HandPaint(float u, float v)
{
	// A pointing hand: the finger up, the fist below, outlined so it reads on any background.
	const float finger = Box(u, v, 0.42F, 0.32F, 0.08F, 0.24F) - 0.04F;
	const float fist = Box(u, v, 0.52F, 0.7F, 0.2F, 0.16F) - 0.06F;
	const float thumb = Box(u, v, 0.28F, 0.64F, 0.07F, 0.1F) - 0.03F;
	// The outline is this union grown by 0.03 and painted first; the lighter fill then covers all
	// but the rim.
	const float shape = std::min({finger, fist, thumb});
	Color c = Over(Clear, Color::Hex(0x5A3A1E), Cover(shape - 0.03F));
	return Over(c, Color::Hex(0xFFE0C2), Cover(shape));
}

Color ArrowPaint(float u, float v)
{
	// A triangle pointing down onto the cells.
	const float tri = std::max(v - 0.9F, std::abs(u - 0.5F) - (0.9F - v) * 0.5F);
	Color c = Over(Clear, Color::Hex(0x5A3A1E), Cover(std::max(tri, 0.1F - v) - 0.03F));
	return Over(c, Color::Hex(0xFFFFFF), Cover(std::max(tri, 0.1F - v)));
}

// Captures the flag by value, because the returned painter runs after this call has ended.
Paint Speaker(bool on)
{
	return [on](float u, float v) {
		const float body = Box(u, v, 0.3F, 0.5F, 0.1F, 0.12F);
		const float cone = std::max({u - 0.55F, 0.25F - u, std::abs(v - 0.5F) - (u - 0.2F) * 0.9F});
		Color c = Over(Clear, Color::Hex(0xFFFFFF), Cover(std::min(body, cone)));
		// The absolute value turns a circle into a band 0.07 thick. Keeping only u above 0.62
		// leaves the arc to the right of the cone, the sound wave.
		const float ring = std::abs(Circle(u, v, 0.45F, 0.5F, 0.28F)) - 0.035F;
		if (on)
			return Over(c, Color::Hex(0xFFFFFF), Cover(std::max(ring, 0.62F - u)));
		const float cross = std::min(std::abs((u - 0.76F) - (v - 0.5F)), std::abs((u - 0.76F) + (v - 0.5F))) * 0.7071F - 0.03F;
		return Over(c, Color::Hex(0xE5484D), Cover(std::max(cross, Box(u, v, 0.76F, 0.5F, 0.13F, 0.13F))));
	};
}

Paint Phone(bool on)
{
	return [on](float u, float v) {
		const float frame = Box(u, v, 0.5F, 0.5F, 0.17F, 0.3F) - 0.04F;
		const float screen = Box(u, v, 0.5F, 0.5F, 0.12F, 0.23F);
		// The max with the negated screen cuts the screen out of the frame, leaving it
		// transparent.
		Color c = Over(Clear, Color::Hex(0xFFFFFF), Cover(std::max(frame, -screen)));
		if (on) {
			for (float x : {0.2F, 0.8F})
				c = Over(c, Color::Hex(0xFFFFFF), Cover(Box(u, v, x, 0.5F, 0.03F, 0.16F)));
			return c;
		}
		// A single diagonal, u + v = 1, which runs from bottom left to top right and is trimmed to
		// a box.
		const float slash = std::abs((u - 0.5F) + (v - 0.5F)) * 0.7071F - 0.035F;
		return Over(c, Color::Hex(0xE5484D), Cover(std::max(slash, Box(u, v, 0.5F, 0.5F, 0.36F, 0.36F))));
	};
}

Color GearPaint(float u, float v)
{
	const float angle = std::atan2(v - 0.5F, u - 0.5F);
	// The cosine of eight times the angle is positive in eight sectors, so eight teeth reach
	// radius 0.42 and the gaps between them stay at 0.36.
	const float teeth = 0.36F + 0.06F * (std::cos(angle * 8.0F) > 0.0F ? 1.0F : 0.0F);
	const float ring = std::max(Circle(u, v, 0.5F, 0.5F, teeth), -Circle(u, v, 0.5F, 0.5F, 0.13F));
	return Over(Clear, Color::Hex(0xFFFFFF), Cover(ring));
}

void Add(engine::SpriteLibrary& sprites, const char* name, const Paint& paint)
{
	sprites.Add(name, engine::SpriteImage{engine::Texture::Generate(Size, Size, paint)});
}

}

void RegisterOutcomeIcons(engine::SpriteLibrary& sprites)
{
	Add(sprites, CoinIcon, CoinPaint);
	Add(sprites, FeatureBoxIcon, BoxPaint);
	Add(sprites, FeatureBarnIcon, BarnPaint);
	Add(sprites, FeatureConveyorIcon, ConveyorPaint);
	Add(sprites, HandIcon, HandPaint);
	Add(sprites, ArrowIcon, ArrowPaint);
	Add(sprites, SoundOnIcon, Speaker(true));
	Add(sprites, SoundOffIcon, Speaker(false));
	Add(sprites, VibroOnIcon, Phone(true));
	Add(sprites, VibroOffIcon, Phone(false));
	Add(sprites, GearIcon, GearPaint);
}

}
