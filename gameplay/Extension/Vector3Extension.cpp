/*
 * Works on squared distances, which spares the square root; the closeness test is strict, so a
 * pair exactly at the limit is not close.
 */
#include "gameplay/Extension/Vector3Extension.h"

namespace Kestrane::GameLogic {

namespace {
constexpr float CloseSquaredDistance = 0.01F;
}

bool Vector3Extension::IsCloseTo(const engine::Vector3& a, const engine::Vector3& b)
{
	return DistanceSQRTo(a, b) < CloseSquaredDistance;
}

float Vector3Extension::DistanceSQRTo(const engine::Vector3& a, const engine::Vector3& b)
{
	const engine::Vector3 delta = a - b;
	return delta.x * delta.x + delta.y * delta.y + delta.z * delta.z;
}

}
