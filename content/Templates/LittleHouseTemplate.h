#pragma once

namespace engine {
struct Template;
}

namespace Kestrane::Content {

/// Seconds the barn's doors take to swing open or shut.
inline constexpr float BarnDoorSeconds = 0.35F;

/// The barn: its collider for the house contact rule on the root with LittleHouseController, the doors,
/// the spawn point inside, the spot in front of the doors and the label with the animals left.
[[nodiscard]] engine::Template LittleHouseTemplate();

}
