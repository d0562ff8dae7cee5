#include "gameplay/LookingAtCamera.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Kestrane::GameLogic {

engine::Quaternion LookingAtCamera::Facing(const engine::Quaternion& camera, const engine::Vector3& constAngels)
{
	engine::Vector3 angles =
		engine::math::ToEuler(engine::math::LookRotation(camera * engine::math::Back, camera * engine::math::Up));
	for (int axis = 0; axis < 3; ++axis)
		if (constAngels[axis] != 0.0F)
			angles[axis] = constAngels[axis];
	return engine::math::Euler(angles);
}

void LookingAtCamera::Awake() { _camera = engine::Ref<engine::Camera>(engine::Camera::TryGetMain(runtime())); }

// After each frame, so that the bubble's follow of the head (every frame) is already done.
void LookingAtCamera::LateUpdate()
{
	if (!_camera)
		_camera = engine::Ref<engine::Camera>(engine::Camera::TryGetMain(runtime()));
	const engine::Camera* camera = _camera.Get();
	if (camera == nullptr)
		return;
	// The facing follows the camera alone, and the write would give the same turn again while neither the
	// camera, the parent's turn nor the object's own pose has changed since the last one.
	const engine::Quaternion cameraRotation = camera->transform().rotation();
	engine::Transform& own = transform();
	const engine::Transform* parent = own.parent();
	const engine::Quaternion parentRotation = parent != nullptr ? parent->rotation() : engine::math::Identity;
	if (_written && cameraRotation == _cameraRotation && parentRotation == _parentRotation && own.version() == _writtenVersion)
		return;
	if (!_written || cameraRotation != _cameraRotation)
		_facing = Facing(cameraRotation, _constAngels);
	own.SetRotation(_facing);
	_written = true;
	_cameraRotation = cameraRotation;
	_parentRotation = parentRotation;
	_writtenVersion = own.version();
}

}
