/*
 * Maps linear progress to eased progress. EvaluateEase clamps its input to 0 to 1 and picks a
 * formula by the enum value. The family helpers depend on both steps: their roots need the clamped
 * range, and their default branches stand for the InOut variant, so a helper must be given only
 * values of its own family. Curves run from 0 to 1, but the Back and Elastic ones leave that range
 * on the way.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float Pi = 3.14159265358979323846F;
constexpr float BackOvershoot = 1.70158F;

float Power(float t, int n) { return std::pow(t, static_cast<float>(n)); }

float InPower(float t, int n) { return Power(t, n); }
// The In curve turned around: 1 - In(1 - t).
float OutPower(float t, int n) { return 1.0F - Power(1.0F - t, n); }
float InOutPower(float t, int n)
{
	// The factor 2^(n - 1) makes the halves meet at 0.5: for n = 3 and t = 0.5 it is 4 * 0.125 =
	// 0.5.
	return t < 0.5F ? Power(2.0F, n - 1) * Power(t, n) : 1.0F - Power(-2.0F * t + 2.0F, n) / 2.0F;
}

float OutBounce(float t)
{
	// n is d squared, so each parabola reaches 1 where it meets the next. Each branch shifts t to
	// the low point of its bounce and adds the height there, such as 0.75 at t = 1.5 / 2.75.
	constexpr float n = 7.5625F;
	constexpr float d = 2.75F;
	if (t < 1.0F / d)
		return n * t * t;
	if (t < 2.0F / d) {
		t -= 1.5F / d;
		return n * t * t + 0.75F;
	}
	if (t < 2.5F / d) {
		t -= 2.25F / d;
		return n * t * t + 0.9375F;
	}
	t -= 2.625F / d;
	return n * t * t + 0.984375F;
}

float Expo(Ease ease, float t)
{
	// The formulas only come close at the ends: InExpo would give 2^-10, about 0.001, at t = 0.
	// Returning exact values avoids a small jump.
	if (t <= 0.0F || t >= 1.0F)
		return t <= 0.0F ? 0.0F : 1.0F;
	switch (ease) {
	case Ease::InExpo: return std::pow(2.0F, 10.0F * t - 10.0F);
	case Ease::OutExpo: return 1.0F - std::pow(2.0F, -10.0F * t);
	default:
		return t < 0.5F ? std::pow(2.0F, 20.0F * t - 10.0F) / 2.0F : (2.0F - std::pow(2.0F, -20.0F * t + 10.0F)) / 2.0F;
	}
}

float Circ(Ease ease, float t)
{
	switch (ease) {
	case Ease::InCirc: return 1.0F - std::sqrt(1.0F - t * t);
	case Ease::OutCirc: return std::sqrt(1.0F - (t - 1.0F) * (t - 1.0F));
	default:
		return t < 0.5F ? (1.0F - std::sqrt(1.0F - 4.0F * t * t)) / 2.0F
						: (std::sqrt(1.0F - Power(-2.0F * t + 2.0F, 2)) + 1.0F) / 2.0F;
	}
}

float Back(Ease ease, float t)
{
	constexpr float c1 = BackOvershoot;
	// One more than c1, so that InBack ends at c3 - c1 = 1. At t = 0.5 it gives about 0.338 -
	// 0.425 = -0.088, the pull below the start.
	constexpr float c3 = c1 + 1.0F;
	constexpr float c2 = c1 * 1.525F;
	switch (ease) {
	case Ease::InBack: return c3 * t * t * t - c1 * t * t;
	case Ease::OutBack: return 1.0F + c3 * Power(t - 1.0F, 3) + c1 * Power(t - 1.0F, 2);
	default:
		return t < 0.5F ? (Power(2.0F * t, 2) * ((c2 + 1.0F) * 2.0F * t - c2)) / 2.0F
						: (Power(2.0F * t - 2.0F, 2) * ((c2 + 1.0F) * (t * 2.0F - 2.0F) + c2) + 2.0F) / 2.0F;
	}
}

float Elastic(Ease ease, float t)
{
	if (t <= 0.0F || t >= 1.0F)
		return t <= 0.0F ? 0.0F : 1.0F;
	// Sets the wave length: t * 10 * c4 completes a turn every 0.3 of progress, and 20 * t * c5
	// below every 0.225.
	constexpr float c4 = 2.0F * Pi / 3.0F;
	constexpr float c5 = 2.0F * Pi / 4.5F;
	switch (ease) {
	case Ease::InElastic: return -std::pow(2.0F, 10.0F * t - 10.0F) * std::sin((t * 10.0F - 10.75F) * c4);
	case Ease::OutElastic: return std::pow(2.0F, -10.0F * t) * std::sin((t * 10.0F - 0.75F) * c4) + 1.0F;
	default:
		return t < 0.5F ? -(std::pow(2.0F, 20.0F * t - 10.0F) * std::sin((20.0F * t - 11.125F) * c5)) / 2.0F
						: (std::pow(2.0F, -20.0F * t + 10.0F) * std::sin((20.0F * t - 11.125F) * c5)) / 2.0F + 1.0F;
	}
}

float Bounce(Ease ease, float t)
{
	switch (ease) {
	case Ease::InBounce: return 1.0F - OutBounce(1.0F - t);
	case Ease::OutBounce: return OutBounce(t);
	// Each half runs a whole bounce at double speed and half height: t = 0.25 gives (1 -
	// OutBounce(0.5)) / 2 = (1 - 0.765625) / 2, about 0.117.
	default: return t < 0.5F ? (1.0F - OutBounce(1.0F - 2.0F * t)) / 2.0F : (1.0F + OutBounce(2.0F * t - 1.0F)) / 2.0F;
	}
}

float Sine(Ease ease, float t)
{
	switch (ease) {
	case Ease::InSine: return 1.0F - std::cos(t * Pi / 2.0F);
	case Ease::OutSine: return std::sin(t * Pi / 2.0F);
	default: return -(std::cos(Pi * t) - 1.0F) / 2.0F;
	}
}

}

float EvaluateEase(Ease ease, float progress)
{
	const float t = std::clamp(progress, 0.0F, 1.0F);
	switch (ease) {
	case Ease::Linear: return t;
	case Ease::InSine: case Ease::OutSine: case Ease::InOutSine: return Sine(ease, t);
	case Ease::InQuad: return InPower(t, 2);
	case Ease::OutQuad: return OutPower(t, 2);
	case Ease::InOutQuad: return InOutPower(t, 2);
	case Ease::InCubic: return InPower(t, 3);
	case Ease::OutCubic: return OutPower(t, 3);
	case Ease::InOutCubic: return InOutPower(t, 3);
	case Ease::InQuart: return InPower(t, 4);
	case Ease::OutQuart: return OutPower(t, 4);
	case Ease::InOutQuart: return InOutPower(t, 4);
	case Ease::InQuint: return InPower(t, 5);
	case Ease::OutQuint: return OutPower(t, 5);
	case Ease::InOutQuint: return InOutPower(t, 5);
	case Ease::InExpo: case Ease::OutExpo: case Ease::InOutExpo: return Expo(ease, t);
	case Ease::InCirc: case Ease::OutCirc: case Ease::InOutCirc: return Circ(ease, t);
	case Ease::InBack: case Ease::OutBack: case Ease::InOutBack: return Back(ease, t);
	case Ease::InElastic: case Ease::OutElastic: case Ease::InOutElastic: return Elastic(ease, t);
	case Ease::InBounce: case Ease::OutBounce: case Ease::InOutBounce: return Bounce(ease, t);
	}
	// Reached only by a value with no case above, which then acts as Linear.
	return t;
}

}
