#pragma once

namespace engine {

/// Where content sits inside a rectangle: rows top to bottom, columns left to right.
enum class Alignment {
	UpperLeft,
	UpperCenter,
	UpperRight,
	MiddleLeft,
	MiddleCenter,
	MiddleRight,
	LowerLeft,
	LowerCenter,
	LowerRight,
};

/// 0 for left, 0.5 for centre, 1 for right.
[[nodiscard]] constexpr float HorizontalFraction(Alignment alignment)
{
	return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5F;
}

/// 1 for upper, 0.5 for middle, 0 for lower (y grows upwards).
[[nodiscard]] constexpr float VerticalFraction(Alignment alignment)
{
	return 1.0F - static_cast<float>(static_cast<int>(alignment) / 3) * 0.5F;
}

}
