#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <cstdint>

namespace engine {
class Camera;
}

namespace Kestrane::GameLogic {

/// Keeps an object turned to the camera; a non-zero component of constAngels fixes that Euler angle.
class LookingAtCamera final : public engine::Component {
public:
	explicit LookingAtCamera(const engine::Vector3& constAngels = {0, 0, 0}) : _constAngels(constAngels) {}
	/// The rotation that faces a camera of rotation `camera`, with the fixed angles applied.
	[[nodiscard]] static engine::Quaternion Facing(const engine::Quaternion& camera, const engine::Vector3& constAngels);

protected:
	void Awake() override;
	void LateUpdate() override;

private:
	engine::Vector3 _constAngels;
	engine::Ref<engine::Camera> _camera;
	// The last turn written and what it was worked out from.
	bool _written = false;
	engine::Quaternion _facing = engine::math::Identity;
	engine::Quaternion _cameraRotation = engine::math::Identity;
	engine::Quaternion _parentRotation = engine::math::Identity;
	std::uint64_t _writtenVersion = 0;
};

}
