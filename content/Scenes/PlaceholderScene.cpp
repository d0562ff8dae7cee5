/*
 * Fills a scene with the bare minimum to look at: a tagged main camera tilted down at a flat green
 * ground, a slanted sun, and a canvas with one text label supplied by the caller.
 */
#include "content/Scenes/PlaceholderScene.h"

#include "content/Boot/UiLayout.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RenderModel.h"
#include "engine/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"

namespace Kestrane::Content {

void BuildPlaceholderScene(engine::Runtime& runtime, const std::string& label, engine::Color sky)
{
	engine::GameObject& cameraObject = runtime.CreateGameObject("Main Camera");
	cameraObject.SetTag(engine::Camera::MainCameraTag);
	cameraObject.transform().SetPosition({0.0F, 9.0F, -10.0F});
	// Forward drops 0.6 for each unit ahead, so from height 9 the view centre meets the ground 15
	// units on, at z = 5.
	cameraObject.transform().SetForward(engine::Vector3{0.0F, -0.6F, 1.0F});
	auto& camera = cameraObject.AddComponent<engine::Camera>();
	camera.SetFieldOfView(50.0F);
	camera.SetBackgroundColor(sky);

	// The current light is copied and written back, so just its direction changes.
	engine::DirectionalLight sun = runtime.render().light();
	sun.direction = engine::Vector3{0.3F, -1.0F, 0.4F};
	runtime.render().SetLight(sun);

	runtime.CreateGameObject("Ground").AddComponent<engine::MeshRenderer>(
		engine::MeshLibrary::Plane(40.0F, 40.0F), std::make_shared<engine::Material>(engine::Color::Hex(0x7BC86C)));

	engine::GameObject& canvasObject = runtime.CreateGameObject("Canvas");
	canvasObject.AddComponent<engine::Canvas>();
	AddLabel(canvasObject, "SceneLabel", label, {900.0F, 160.0F}, {0.0F, 700.0F}, 80.0F, engine::Color::Hex(0x5A3A1E));
}

}
