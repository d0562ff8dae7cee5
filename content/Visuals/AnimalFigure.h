#pragma once
#include "content/Visuals/AnimalCoat.h"
#include "engine/render/MeshLibrary.h"

#include <vector>

namespace Kestrane::Content::Visuals {

/// The shape of one kind: where each animated part's pivot sits on the figure and what it draws. Parts are
/// given relative to their pivot. Coat parts wear the coat texture; the others keep their own colours.
struct AnimalFigure {
	std::vector<engine::MeshPart> body;
	engine::Vector3 bodyPivot{0, 0.5F, 0};
	std::vector<engine::MeshPart> head;
	std::vector<engine::MeshPart> face;
	engine::Vector3 headPivot{0, 0.6F, 0.4F};
	std::vector<engine::MeshPart> tail;
	engine::Vector3 tailPivot{0, 0.6F, -0.4F};
	// One leg's parts, mirrored to the left and right by its pivot only.
	std::vector<engine::MeshPart> frontLeg;
	std::vector<engine::MeshPart> backLeg;
	bool frontLegWearsCoat = false;
	// Hip pivots of the right legs; the left ones mirror x.
	engine::Vector3 frontHip{0.15F, 0.35F, 0.25F};
	engine::Vector3 backHip{0.15F, 0.35F, -0.25F};
	engine::Vector2 shadowSize{0.8F, 1.1F};
};

/// The figures of the five kinds: their silhouettes, proportions and the colours of their features.
class AnimalFigures final {
public:
	[[nodiscard]] static AnimalFigure For(AnimalKind kind, const CoatPalette& coat);

private:
	[[nodiscard]] static AnimalFigure Cow(const CoatPalette& coat);
	[[nodiscard]] static AnimalFigure Pig(const CoatPalette& coat);
	[[nodiscard]] static AnimalFigure Lamb(const CoatPalette& coat);
	[[nodiscard]] static AnimalFigure Chicken(const CoatPalette& coat);
	[[nodiscard]] static AnimalFigure Horse(const CoatPalette& coat);
};

}
