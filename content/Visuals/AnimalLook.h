#pragma once
#include "content/Visuals/AnimalKind.h"

namespace engine {
class GameObject;
class Transform;
}

namespace Kestrane::Content::Visuals {

/// Builds the low-poly figure of an animal under `parent`: a root "Animal" holding "Model" (the part a box
/// shrinks) and a blob "Shadow". The model holds "Body" (with "Head" and "Tail" under it) and the four legs
/// "LegFL", "LegFR", "LegBL", "LegBR", each a pivot at its joint that draws its own part, for the animator.
/// A chicken's front legs are its wings. The figure faces +z, stands on y = 0 and is about a metre long.
class AnimalLook final {
public:
	static constexpr const char* RootName = "Animal";
	static constexpr const char* ModelName = "Model";
	static constexpr const char* BodyName = "Body";
	static constexpr const char* HeadName = "Head";
	static constexpr const char* TailName = "Tail";
	static constexpr const char* LegNames[4] = {"LegFL", "LegFR", "LegBL", "LegBR"};

	static engine::GameObject& Build(engine::Transform& parent, AnimalKind kind, AnimalVariant variant);
};

}
