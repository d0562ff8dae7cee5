/*
 * Describes each animal as lists of coloured mesh parts around pivots, which AnimalLook turns into
 * nodes. For picks the builder by kind, and the builder fills in body, head, face, tail and legs,
 * taking colours from the palette or from fixed ones. Parts that will wear the coat texture are
 * white, while untextured parts that should match the coat take the palette's colours directly.
 * Part positions are relative to their own pivot, but the pivots themselves are measured from the
 * figure's origin on the ground.
 */
#include "content/Visuals/AnimalFigure.h"

#include "content/Visuals/VisualParts.h"

namespace Kestrane::Content::Visuals {

namespace {

using engine::Color;
using engine::MeshLibrary;
using engine::Vector3;

// Coat parts are white so that the coat texture shows in its own colours.
const Color Coat = Color::White();
const Color Eye = Color::Hex(0x151515);
const Color Hoof = Color::Hex(0x3A2A20);

engine::MeshPart P(std::shared_ptr<engine::Mesh> mesh, const Vector3& at, const Color& color,
	const Vector3& euler = {0, 0, 0}, const Vector3& scale = {1, 1, 1})
{
	return VisualParts::Part(std::move(mesh), at, color, euler, scale);
}

std::shared_ptr<engine::Mesh> Box(float x, float y, float z) { return MeshLibrary::Box({x, y, z}); }
std::shared_ptr<engine::Mesh> Round(float x, float y, float z, float r)
{
	return MeshLibrary::RoundedBox({x, y, z}, r);
}
std::shared_ptr<engine::Mesh> Ball(float r) { return MeshLibrary::Sphere(r, 10, 6); }

// Scales the three channels without clamping and sets alpha to 1; the factors used here are all
// below 1, so the result is darker.
Color Shade(const Color& color, float factor) { return Color{color.r * factor, color.g * factor, color.b * factor, 1}; }

// A pair of eyes, `x` to each side of the centre line.
void AddEyes(std::vector<engine::MeshPart>& parts, float x, float y, float z, float size)
{
	parts.push_back(P(Box(size, size, size), {x, y, z}, Eye));
	parts.push_back(P(Box(size, size, size), {-x, y, z}, Eye));
}

// Resizes a finished figure about its origin on the ground, so it must run after all parts and
// pivots are set. Rotations need no change. Part positions and pivots have to grow by the same
// factor as the part scales, or joints would open and feet would leave the ground. At 1.3 a hip at
// 0.19 rises to 0.247, and a leg 0.19 long grows to the same 0.247.
void Scale(AnimalFigure& figure, float factor)
{
	for (auto* parts : {&figure.body, &figure.head, &figure.face, &figure.tail, &figure.frontLeg, &figure.backLeg})
		for (engine::MeshPart& part : *parts) {
			part.position *= factor;
			part.scale *= factor;
		}
	figure.bodyPivot *= factor;
	figure.headPivot *= factor;
	figure.tailPivot *= factor;
	figure.frontHip *= factor;
	figure.backHip *= factor;
	figure.shadowSize *= factor;
}

}

AnimalFigure AnimalFigures::For(AnimalKind kind, const CoatPalette& coat)
{
	switch (kind) {
	case AnimalKind::Cow:
		return Cow(coat);
	case AnimalKind::Pig:
		return Pig(coat);
	case AnimalKind::Lamb:
		return Lamb(coat);
	case AnimalKind::Chicken:
		return Chicken(coat);
	case AnimalKind::Horse:
		return Horse(coat);
	}
	// Reached only by a value outside the enum. AnimalLook::Build does not get this far with one,
	// as AnimalCoat::Palette throws first.
	return Cow(coat);
}

// A boxy body on straight legs, a square head with a pink muzzle, short horns and sideways ears.
AnimalFigure AnimalFigures::Cow(const CoatPalette& coat)
{
	AnimalFigure f;
	f.bodyPivot = {0, 0.56F, 0};
	f.body = {P(Round(0.5F, 0.42F, 0.82F, 0.08F), {0, 0, 0}, Coat),
		P(Ball(0.08F), {0, -0.22F, -0.2F}, Color::Hex(0xF2A8A0))};
	f.headPivot = {0, 0.68F, 0.38F};
	f.head = {P(Round(0.34F, 0.32F, 0.3F, 0.06F), {0, 0.04F, 0.12F}, Coat)};
	const Color muzzle = Color::Hex(0xF2B8A8);
	const Color horn = Color::Hex(0xF2E6C8);
	// The muzzle's front face is at z 0.29 + 0.07 = 0.36. The nostrils reach from 0.355 to 0.375,
	// so they are sunk in slightly and still stand out; flush faces would flicker.
	f.face = {P(Round(0.3F, 0.16F, 0.14F, 0.04F), {0, -0.05F, 0.29F}, muzzle),
		P(Box(0.04F, 0.04F, 0.02F), {0.07F, -0.03F, 0.365F}, Eye), P(Box(0.04F, 0.04F, 0.02F), {-0.07F, -0.03F, 0.365F}, Eye),
		P(MeshLibrary::Cone(0.045F, 0.18F, 8), {0.14F, 0.24F, 0.1F}, horn, {0, 0, -50}),
		P(MeshLibrary::Cone(0.045F, 0.18F, 8), {-0.14F, 0.24F, 0.1F}, horn, {0, 0, 50}),
		P(Box(0.14F, 0.05F, 0.09F), {0.23F, 0.12F, 0.08F}, coat.ground, {0, 0, -15}),
		P(Box(0.14F, 0.05F, 0.09F), {-0.23F, 0.12F, 0.08F}, coat.ground, {0, 0, 15})};
	// The head's front face is at z 0.12 + 0.15 = 0.27, so half of each eye shows.
	AddEyes(f.face, 0.12F, 0.11F, 0.27F, 0.05F);
	f.tailPivot = {0, 0.72F, -0.41F};
	// The cylinder's centre lies half its length below the pivot, so the tail swings from its root
	// and not from its middle.
	f.tail = {P(MeshLibrary::Cylinder(0.025F, 0.4F, 6), {0, -0.2F, -0.04F}, coat.ground, {-10, 0, 0}),
		P(Ball(0.055F), {0, -0.42F, -0.07F}, Shade(coat.marks, 0.8F))};
	f.frontHip = {0.15F, 0.36F, 0.27F};
	f.backHip = {0.15F, 0.36F, -0.27F};
	// The leg's top is at the hip, and the hoof ends at -0.33 - 0.03 = -0.36, which cancels the
	// hip height of 0.36 and puts the sole on y = 0. Change hip and leg lengths together.
	f.frontLeg = {P(Box(0.12F, 0.34F, 0.12F), {0, -0.17F, 0}, coat.ground),
		P(Box(0.13F, 0.06F, 0.13F), {0, -0.33F, 0}, Hoof)};
	f.backLeg = f.frontLeg;
	f.shadowSize = {0.85F, 1.25F};
	return f;
}

// A round body on short legs, a big flat snout, ears folded forward and a curly tail.
AnimalFigure AnimalFigures::Pig(const CoatPalette& coat)
{
	AnimalFigure f;
	f.bodyPivot = {0, 0.44F, 0};
	f.body = {P(Round(0.52F, 0.44F, 0.74F, 0.19F), {0, 0, 0}, Coat)};
	f.headPivot = {0, 0.48F, 0.33F};
	f.head = {P(Round(0.38F, 0.34F, 0.26F, 0.11F), {0, 0.02F, 0.1F}, Coat)};
	const Color snout = Color::Hex(0xEE8398);
	// The quarter turn about x lays the cylinder along z, with its flat end at 0.26 + 0.05 = 0.31;
	// the nostrils reach 0.322 to stay visible on it.
	f.face = {P(MeshLibrary::Cylinder(0.1F, 0.1F, 10), {0, -0.04F, 0.26F}, snout, {90, 0, 0}),
		P(Box(0.035F, 0.05F, 0.02F), {0.035F, -0.04F, 0.312F}, Shade(snout, 0.45F)),
		P(Box(0.035F, 0.05F, 0.02F), {-0.035F, -0.04F, 0.312F}, Shade(snout, 0.45F)),
		P(MeshLibrary::Cone(0.08F, 0.16F, 6), {0.12F, 0.2F, 0.13F}, Shade(coat.ground, 0.9F), {40, 0, -15}),
		P(MeshLibrary::Cone(0.08F, 0.16F, 6), {-0.12F, 0.2F, 0.13F}, Shade(coat.ground, 0.9F), {40, 0, 15})};
	AddEyes(f.face, 0.1F, 0.08F, 0.235F, 0.045F);
	f.tailPivot = {0, 0.5F, -0.37F};
	// Four balls step sideways, upwards and back to suggest a curl. They use the snout's colour,
	// so the tail is the same on every coat.
	f.tail = {P(Ball(0.04F), {0, 0, -0.03F}, snout), P(Ball(0.035F), {0.04F, 0.04F, -0.06F}, snout),
		P(Ball(0.035F), {0, 0.08F, -0.07F}, snout), P(Ball(0.03F), {-0.035F, 0.05F, -0.08F}, snout)};
	f.frontHip = {0.14F, 0.24F, 0.22F};
	f.backHip = {0.14F, 0.24F, -0.22F};
	// The hoof is a little wider than the leg, so their side faces don't coincide where they
	// overlap.
	f.frontLeg = {P(MeshLibrary::Cylinder(0.07F, 0.22F, 8), {0, -0.11F, 0}, coat.ground),
		P(MeshLibrary::Cylinder(0.072F, 0.04F, 8), {0, -0.22F, 0}, Hoof)};
	f.backLeg = f.frontLeg;
	f.shadowSize = {0.8F, 1.05F};
	return f;
}

// A cloud of wool on thin dark legs, a dark face under a woolly cap and drooping ears.
AnimalFigure AnimalFigures::Lamb(const CoatPalette& coat)
{
	AnimalFigure f;
	f.bodyPivot = {0, 0.52F, 0};
	// One stretched ball is the core, and the smaller ones added below break up its outline. Its
	// underside is at 0.52 - 0.25 * 0.95 = 0.2825, below the hips at 0.32, so the tops of the legs
	// are hidden in the wool.
	f.body = {P(Ball(0.25F), {0, 0, 0}, Coat, {0, 0, 0}, {1.15F, 0.95F, 1.45F})};
	for (const Vector3& at : {Vector3{0.17F, 0.1F, 0.2F}, Vector3{-0.17F, 0.1F, 0.2F}, Vector3{0.17F, 0.1F, -0.2F},
			 Vector3{-0.17F, 0.1F, -0.2F}, Vector3{0, 0.2F, 0.02F}, Vector3{0, 0.17F, 0.26F}, Vector3{0, 0.17F, -0.26F}})
		f.body.push_back(P(Ball(0.15F), at, Coat));
	f.headPivot = {0, 0.6F, 0.36F};
	// Only the woolly cap wears the coat; the dark face goes into the face list, which is drawn
	// without the texture.
	f.head = {P(Ball(0.12F), {0, 0.11F, 0.06F}, Coat)};
	const Color face = Color::Hex(0x3B302C);
	// The eyes are pale here, because the shared dark eye colour would hardly show on this face.
	f.face = {P(Ball(0.13F), {0, 0, 0.1F}, face, {0, 0, 0}, {0.9F, 1.0F, 1.3F}),
		P(Box(0.15F, 0.04F, 0.07F), {0.15F, 0.02F, 0.06F}, face, {0, 0, -25}),
		P(Box(0.15F, 0.04F, 0.07F), {-0.15F, 0.02F, 0.06F}, face, {0, 0, 25}),
		P(Box(0.04F, 0.04F, 0.02F), {0.06F, 0.04F, 0.25F}, Color::Hex(0xF5F0E0)),
		P(Box(0.04F, 0.04F, 0.02F), {-0.06F, 0.04F, 0.25F}, Color::Hex(0xF5F0E0))};
	f.tailPivot = {0, 0.58F, -0.38F};
	f.tail = {P(Ball(0.08F), {0, 0, -0.03F}, coat.ground)};
	f.frontHip = {0.13F, 0.32F, 0.2F};
	f.backHip = {0.13F, 0.32F, -0.2F};
	f.frontLeg = {P(MeshLibrary::Cylinder(0.045F, 0.32F, 6), {0, -0.16F, 0}, face)};
	f.backLeg = f.frontLeg;
	f.shadowSize = {0.85F, 1.05F};
	return f;
}

// A plump bird with a red comb, a yellow beak, a fan of tail feathers, wings for front legs and two thin legs.
AnimalFigure AnimalFigures::Chicken(const CoatPalette& coat)
{
	AnimalFigure f;
	f.bodyPivot = {0, 0.38F, 0};
	f.body = {P(Ball(0.24F), {0, 0, 0}, Coat, {0, 0, 0}, {0.95F, 0.9F, 1.15F})};
	f.headPivot = {0, 0.5F, 0.16F};
	f.head = {P(Ball(0.13F), {0, 0.1F, 0.04F}, Coat)};
	const Color red = Color::Hex(0xE02828);
	const Color yellow = Color::Hex(0xF2B21C);
	f.face = {P(Round(0.05F, 0.1F, 0.18F, 0.02F), {0, 0.24F, 0.04F}, red),
		P(MeshLibrary::Cone(0.05F, 0.12F, 6), {0, 0.08F, 0.2F}, yellow, {90, 0, 0}),
		P(Ball(0.035F), {0, 0.0F, 0.15F}, red)};
	AddEyes(f.face, 0.09F, 0.13F, 0.1F, 0.04F);
	f.tailPivot = {0, 0.46F, -0.22F};
	// The middle feather takes the marks' colour and the outer two the ground's, so the untextured
	// tail still shows both colours of the coat.
	const Color feather = Shade(coat.marks, 0.9F);
	f.tail = {P(Box(0.05F, 0.26F, 0.12F), {0, 0.1F, -0.05F}, feather, {-30, 0, 0}),
		P(Box(0.05F, 0.22F, 0.1F), {0.06F, 0.08F, -0.03F}, coat.ground, {-25, 0, -20}),
		P(Box(0.05F, 0.22F, 0.1F), {-0.06F, 0.08F, -0.03F}, coat.ground, {-25, 0, 20})};
	// The front legs are wings here, so they take the coat texture that other kinds' legs go
	// without.
	f.frontLegWearsCoat = true;
	f.frontHip = {0.21F, 0.4F, -0.01F};
	// The flattened ball reaches from x 0.168 to 0.252 at its hip of 0.21, past the body's side at
	// 0.228, so the wing shows.
	f.frontLeg = {P(Ball(0.12F), {0, -0.02F, -0.02F}, Coat, {0, 0, 0}, {0.35F, 0.8F, 1.5F})};
	f.backHip = {0.08F, 0.19F, 0.0F};
	f.backLeg = {P(MeshLibrary::Cylinder(0.022F, 0.19F, 6), {0, -0.095F, 0}, yellow),
		P(Box(0.09F, 0.02F, 0.13F), {0, -0.18F, 0.03F}, yellow)};
	f.shadowSize = {0.6F, 0.75F};
	// Comes last so that it covers everything set above, the shadow included: 0.6 by 0.75 becomes
	// 0.78 by 0.975.
	Scale(f, 1.3F);
	return f;
}

// A long body on long legs, a raised neck with a mane, a long head and a flowing tail.
AnimalFigure AnimalFigures::Horse(const CoatPalette& coat)
{
	AnimalFigure f;
	f.bodyPivot = {0, 0.8F, 0};
	f.body = {P(Round(0.42F, 0.4F, 0.86F, 0.1F), {0, 0, 0}, Coat)};
	f.headPivot = {0, 0.88F, 0.34F};
	// The neck is the first part of the head, so turning the head node swings neck and head
	// together about the base of the neck.
	f.head = {P(Round(0.2F, 0.5F, 0.24F, 0.05F), {0, 0.18F, 0.1F}, Coat, {30, 0, 0}),
		P(Round(0.2F, 0.22F, 0.4F, 0.06F), {0, 0.42F, 0.26F}, Coat, {20, 0, 0})};
	const Color hair = Color::Hex(0x2A1E18);
	// The last part is the mane. It leans by the same 30 degrees as the neck and must follow any
	// change to that angle.
	f.face = {P(Box(0.19F, 0.15F, 0.14F), {0, 0.34F, 0.44F}, Shade(coat.ground, 0.7F), {20, 0, 0}),
		P(MeshLibrary::Cone(0.04F, 0.13F, 6), {0.06F, 0.57F, 0.16F}, Shade(coat.ground, 0.8F)),
		P(MeshLibrary::Cone(0.04F, 0.13F, 6), {-0.06F, 0.57F, 0.16F}, Shade(coat.ground, 0.8F)),
		P(Box(0.07F, 0.52F, 0.09F), {0, 0.27F, -0.01F}, hair, {30, 0, 0})};
	AddEyes(f.face, 0.1F, 0.46F, 0.24F, 0.045F);
	f.tailPivot = {0, 0.92F, -0.42F};
	f.tail = {P(Round(0.09F, 0.52F, 0.1F, 0.03F), {0, -0.22F, -0.06F}, hair, {15, 0, 0})};
	f.frontHip = {0.13F, 0.62F, 0.3F};
	f.backHip = {0.13F, 0.62F, -0.3F};
	// The hoof overlaps the leg by 0.01 and ends at -0.585 - 0.035 = -0.62, the hip height, so the
	// sole meets the ground.
	f.frontLeg = {P(Box(0.1F, 0.56F, 0.1F), {0, -0.28F, 0}, coat.ground),
		P(Box(0.11F, 0.07F, 0.11F), {0, -0.585F, 0}, Hoof)};
	f.backLeg = f.frontLeg;
	f.shadowSize = {0.8F, 1.45F};
	return f;
}

}
