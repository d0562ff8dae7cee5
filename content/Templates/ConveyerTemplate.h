#pragma once

namespace engine {
struct Template;
}

namespace Kestrane::Content {

/// The shown run of the belt from its start to its end point, in metres; the window of four animals
/// stands 1.3 m apart along it, as the animals of a row do.
inline constexpr float BeltRunLength = 5.2F;
/// Metres per second the animals ride, and texture repeats per second the belt's chevrons scroll.
inline constexpr float BeltSpeed = 0.8F;
inline constexpr float BeltScrollSpeed = 0.65F;
/// What the count label shows before the belt has been filled.
inline constexpr const char* BeltLabelTemplateText = "-";

/// The conveyor: ConveyerController, its belt (a straight open path across the local x axis that loops back
/// to its start, the end point at its end) and the belt's animator on the root, a count label, and the hatch
/// at the belt's start: a trigger volume on a child of the root, inside which an animal cannot be tapped.
[[nodiscard]] engine::Template ConveyerTemplate();

}
