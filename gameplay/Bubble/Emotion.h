#pragma once

namespace Kestrane::GameLogic {

/// The icons of an animal's bubble. Nothing in the game shows Love.
enum class Emotion : int { Happy = 0, Sad = 1, Cry = 2, Love = 3 };

}
