#pragma once
#include "content/Visuals/AnimalKind.h"

namespace engine {
class GameObject;
class Transform;
}

namespace Kestrane::Content::Visuals {

/// Builds an open-top farm bus under `parent`, painted in the coat of the animals it takes, facing +z on y = 0.
/// It holds "Door" (a pivot on the right side at the front hinge; turning it about y opens the door) and the
/// seat anchors "Seat0".."Seat<n-1>", two abreast from the front, where seated animals stand.
class BusLook final {
public:
	static constexpr const char* RootName = "Bus";
	static constexpr const char* DoorName = "Door";

	static engine::GameObject& Build(engine::Transform& parent, AnimalKind kind, AnimalVariant variant, int seats);
};

}
