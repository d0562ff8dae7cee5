/*
 * Answers two questions about one oriented box: whether an animal's body stands in it and whether
 * a given point lies in it. Both take the box from Position and Rotation, which fall back to the
 * component's own transform when there is no center.
 */
#include "gameplay/Animal/LittleHouse/LittleHouseFreeSpaceChecker.h"

#include "gameplay/LayerConstants.h"

#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"

#include <cmath>

namespace Kestrane::GameLogic {

LittleHouseFreeSpaceChecker::LittleHouseFreeSpaceChecker(engine::Transform* center, const engine::Vector3& size)
	: _center(center), _size(size)
{
}

engine::Vector3 LittleHouseFreeSpaceChecker::Position() const
{
	const engine::Transform* center = _center;
	return center != nullptr ? center->position() : transform().position();
}

engine::Quaternion LittleHouseFreeSpaceChecker::Rotation() const
{
	const engine::Transform* center = _center;
	return center != nullptr ? center->rotation() : transform().rotation();
}

bool LittleHouseFreeSpaceChecker::CheckForFreeSpace(int& count)
{
	engine::Physics& physics = runtime().physics();
	count = physics.OverlapBox(Position(), _size * 0.5F, _colliders, Rotation(), physics.GetMask(LayerConstants::ANIMAL_IN_ZONE));
	// Only the count is used, so the refs are dropped at once and not kept until the next test.
	for (auto& collider : _colliders)
		collider.Reset();
	return count <= 0;
}

bool LittleHouseFreeSpaceChecker::IsPositionHouseCheckSpace(const engine::Vector3& position) const
{
	// Undoing the rotation puts the offset on the box's own axes, where one comparison per axis is
	// enough. With _size.x at 2, a local x of 1 is still inside and 1.1 is outside.
	const engine::Vector3 local = glm::inverse(Rotation()) * (position - Position());
	return std::abs(local.x) <= _size.x * 0.5F && std::abs(local.y) <= _size.y * 0.5F && std::abs(local.z) <= _size.z * 0.5F;
}

void LittleHouseFreeSpaceChecker::Test()
{
	int count = 0;
	const bool free = CheckForFreeSpace(count);
	engine::Log::Info(std::string("Little house spot is ") + (free ? "free" : "taken") + ", bodies found: " + std::to_string(count));
}

}
