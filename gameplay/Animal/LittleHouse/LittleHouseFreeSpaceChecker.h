#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <array>

namespace engine {
class Collider;
class Transform;
}

namespace Kestrane::GameLogic {

/// The spot in front of the house's doors: an oriented box at `center` of full size `size`. The release
/// test and the take-back test use this one box, so a turned house tests the spot it really has.
class LittleHouseFreeSpaceChecker final : public engine::Component {
public:
	LittleHouseFreeSpaceChecker(engine::Transform* center, const engine::Vector3& size);

	/// Overlaps the box on "AnimalInZone"; `count` receives how many bodies it found (at most 2). True
	/// when none stands there.
	bool CheckForFreeSpace(int& count);
	/// Whether a world point lies inside the box.
	[[nodiscard]] bool IsPositionHouseCheckSpace(const engine::Vector3& position) const;
	/// Where released animals stand.
	[[nodiscard]] engine::Vector3 Position() const;
	[[nodiscard]] engine::Quaternion Rotation() const;
	[[nodiscard]] const engine::Vector3& size() const { return _size; }
	/// Logs the result of the free-space test (a designer's check).
	void Test();

private:
	// A child of the house: it lives and dies with it.
	engine::Transform* _center;
	engine::Vector3 _size;
	std::array<engine::Ref<engine::Collider>, 2> _colliders;
};

}
