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
	if (const engine::Camera* camera = _camera.Get())
		transform().SetRotation(Facing(camera->transform().rotation(), _constAngels));
}

}
