/*
 * Builds the QA scenes from code and registers their builders by scene name. Small helpers make a
 * mesh object, a UI element, a text or a panel, and the scene builders put them together. Order
 * matters in both larger scenes. The render test makes its overlay before the tap target, because
 * the target writes into the overlay's counter text. The camera canvas test makes its camera
 * first, because the popup canvas is tied to it and the bursts are placed from its pose and field
 * of view.
 */
#include "content/Qa/RenderTestScene.h"

#include "content/Qa/QaTapTarget.h"
#include "content/Scenes/GameScene.h"
#include "content/Qa/VisualsGalleryScene.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RenderModel.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/Material.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <memory>
#include <string>

namespace Kestrane::Content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshLibrary;
using engine::Vector2;
using engine::Vector3;

constexpr const char* CounterName = "Counter";
constexpr const char* ButtonName = "TestButton";
constexpr const char* TapTargetName = "TapTarget";

// Each call makes its own material, so recolouring one object later leaves the others alone. The
// object is returned so that the caller can turn it, give it children or add a collider.
GameObject& AddMesh(engine::Runtime& runtime, const std::string& name, std::shared_ptr<const engine::Mesh> mesh,
	const Color& color, const Vector3& position)
{
	GameObject& object = runtime.CreateGameObject(name);
	object.transform().SetPosition(position);
	object.AddComponent<engine::MeshRenderer>(std::move(mesh), std::make_shared<engine::Material>(color));
	return object;
}

engine::Camera& BuildCamera(engine::Runtime& runtime)
{
	GameObject& object = runtime.CreateGameObject("Main Camera");
	object.SetTag(engine::Camera::MainCameraTag);
	object.transform().SetPosition({0.0F, 7.0F, -9.0F});
	// The forward vector is a target point minus the camera's position, so the position has to be
	// set first. Here it is (0, -6.7, 9.5), a view about 35 degrees below the horizon.
	object.transform().SetForward(Vector3{0.0F, 0.3F, 0.5F} - object.transform().position());
	auto& camera = object.AddComponent<engine::Camera>();
	camera.SetFieldOfView(50.0F);
	camera.SetBackgroundColor(Color::Hex(0x8FD3F4));
	return camera;
}

// The figure is one merged mesh whose parts keep their own colours, as the game's animals are built.
std::shared_ptr<engine::Mesh> FigureMesh()
{
	const engine::Quaternion upright{1, 0, 0, 0};
	return MeshLibrary::Merge({
		{MeshLibrary::Cylinder(0.3F, 0.7F, 10), {0.0F, 0.35F, 0.0F}, upright, {1, 1, 1}, Color::Hex(0x3B7DD8)},
		{MeshLibrary::Sphere(0.25F, 10, 6), {0.0F, 0.95F, 0.0F}, upright, {1, 1, 1}, Color::Hex(0xF2C9A0)},
		{MeshLibrary::Cone(0.3F, 0.35F, 10), {0.0F, 1.3F, 0.0F}, upright, {1, 1, 1}, Color::Hex(0xD8403B)},
		{MeshLibrary::Box({0.12F, 0.12F, 0.12F}), {0.0F, 0.95F, -0.25F}, upright, {1, 1, 1}, Color::Hex(0xE07A2E)},
	});
}

void BuildProps(engine::Runtime& runtime)
{
	// Each height below is half the shape's own, which rests a shape centred on its origin on the
	// ground at y 0: the cylinder is 1.4 tall and sits at 0.7, the sphere has radius 0.6 and sits
	// at 0.6.
	AddMesh(runtime, "Ground", MeshLibrary::Plane(30.0F, 30.0F), Color::Hex(0x7BC86C), {0.0F, 0.0F, 0.0F});
	AddMesh(runtime, "Box", MeshLibrary::Box({1.0F, 1.0F, 1.0F}), Color::Hex(0xE8B04B), {-2.0F, 0.5F, 2.0F})
		.transform()
		.SetEulerAngles({0.0F, 30.0F, 0.0F});
	AddMesh(runtime, "Sphere", MeshLibrary::Sphere(0.6F), Color::Hex(0xE05A5A), {0.0F, 0.6F, 2.4F});
	AddMesh(runtime, "Cylinder", MeshLibrary::Cylinder(0.45F, 1.4F), Color::Hex(0x9B6BD6), {2.0F, 0.7F, 2.0F});
	AddMesh(runtime, "Cone", MeshLibrary::Cone(0.55F, 1.3F), Color::Hex(0x4FB3C8), {-1.7F, 0.65F, -0.6F});

	// White leaves the parts' own colours untinted.
	GameObject& figure = AddMesh(runtime, "Figure", FigureMesh(), Color::White(), {0.0F, 0.0F, -1.0F});
	figure.transform().SetEulerAngles({0.0F, 20.0F, 0.0F});
	// The shadow is a child of the figure, so it follows when the figure is moved. Its small lift
	// keeps it from lying in the same plane as the ground.
	GameObject& shadow = runtime.CreateGameObject("BlobShadow", &figure.transform());
	shadow.transform().SetLocalPosition({0.0F, 0.01F, 0.0F});
	shadow.AddComponent<engine::DecalProjector>().SetSize({0.9F, 0.9F});
}

void BuildTapTarget(engine::Runtime& runtime, engine::Text& counter)
{
	GameObject& target = AddMesh(
		runtime, TapTargetName, MeshLibrary::RoundedBox({1.0F, 1.0F, 1.0F}, 0.12F), Color::Hex(0xC0703A), {1.8F, 0.5F, -0.6F});
	// The tap test is a physics raycast, so without a collider no ray could find this object and
	// the event would never be raised.
	target.AddComponent<engine::BoxCollider>();
	// The handler keeps a reference it can test instead of a plain pointer, so a tap after the
	// text is gone does nothing. "Tapped" replaces the click count on the label until the next
	// button click writes the count again.
	const engine::Ref<engine::Text> label(counter);
	target.AddComponent<QaTapTarget>().OnTapped.Add([label] {
		if (engine::Text* text = label.Get())
			text->SetText("Tapped");
	});
}

// Both anchors are the same point of the parent, so the size delta is the element's real size and
// the position is the offset of its centre from that point. A panel 320 high, anchored to the top
// edge at y -220, reaches from 60 to 380 below that edge.
GameObject& AddElement(
	GameObject& parent, const std::string& name, const Vector2& anchor, const Vector2& size, const Vector2& position)
{
	GameObject& child = parent.runtime().CreateGameObject(name, &parent.transform());
	engine::RectTransform& rect = engine::RectTransform::Ensure(child);
	rect.SetAnchors(anchor, anchor);
	rect.SetPivot({0.5F, 0.5F});
	rect.SetSizeDelta(size);
	rect.SetAnchoredPosition(position);
	return child;
}

engine::Text& AddText(GameObject& object, const std::string& content, float fontSize, const Color& color)
{
	auto& text = object.AddComponent<engine::Text>();
	text.SetText(content);
	text.SetFontSize(fontSize);
	text.SetColor(color);
	// A label must not catch the pointer, or it would take the hit meant for the button beneath
	// it.
	text.SetRaycastTarget(false);
	return text;
}

// Draws the panel even when the rounded sprite is absent: the image then stays a plain rectangle
// and a warning goes to the log, so a square panel in a screenshot can be explained.
engine::Image& AddPanelImage(GameObject& object, const Color& color)
{
	auto& image = object.AddComponent<engine::Image>();
	image.SetColor(color);
	if (object.runtime().render().sprites().TryGet(engine::SpriteLibrary::RoundedPanel) != nullptr) {
		image.SetSprite(engine::Sprite{engine::SpriteLibrary::RoundedPanel});
		// Slicing stretches the middle of the sprite and keeps its corners in shape, so one sprite
		// serves panels of very different proportions.
		image.SetType(engine::ImageType::Sliced);
	} else {
		engine::Log::Warning("The rounded panel sprite is missing; the QA panel is drawn square");
	}
	return image;
}

// What designers type into the sheets (curly quotes, dashes, the ellipsis, the euro, Latin Extended-A), a
// number with its outline, a character no face has (drawn as a box) and a text far too long for its panel.
void BuildTypeSamples(GameObject& root)
{
	GameObject& panel = AddElement(root, "TypePanel", {0.5F, 0.5F}, {960.0F, 420.0F}, {0.0F, -420.0F});
	AddPanelImage(panel, Color::Hex(0x2E3A59, 0.9F));
	GameObject& quotes = AddElement(panel, "Punctuation", {0.5F, 0.5F}, {900.0F, 90.0F}, {0.0F, 150.0F});
	AddText(quotes, "It\u2019s time \u2014 go\u2026 \u201CZa\u017C\u00F3\u0142\u0107\u201D 5\u20AC", 60.0F, Color::White())
		.SetFont(engine::FontFace::Display);
	GameObject& number = AddElement(panel, "Number", {0.5F, 0.5F}, {420.0F, 110.0F}, {-220.0F, 40.0F});
	auto& digits = AddText(number, "12 345", 96.0F, Color::Hex(0xFFD54A));
	digits.SetFont(engine::FontFace::Display);
	digits.SetEffect(engine::TextEffect::Outline, Color::Hex(0x5A3A1E), 6.0F);
	GameObject& missing = AddElement(panel, "Missing", {0.5F, 0.5F}, {420.0F, 110.0F}, {220.0F, 40.0F});
	// U+2603 is the snowman. The ordinary word before it shows whether the rest of a text survives
	// a missing character.
	AddText(missing, "Snow \u2603", 64.0F, Color::White());
	GameObject& longText = AddElement(panel, "LongText", {0.5F, 0.5F}, {900.0F, 150.0F}, {0.0F, -120.0F});
	// The sample overflows in both directions. The 300 short lines run far past the box, which has
	// room for about three at this font size, and the 3000 letters after them offer no space to
	// wrap at. Together they make 4800 characters.
	std::string words;
	for (int i = 0; i < 300; ++i)
		words += "fence\n";
	AddText(longText, words + std::string(3000, 'a'), 48.0F, Color::Hex(0xCFE3FF));
}

// Returns the counter text so that the tap target, built afterwards, can write to the same label
// as the button.
engine::Text& BuildOverlay(engine::Runtime& runtime)
{
	GameObject& root = runtime.CreateGameObject("QaCanvas");
	engine::RectTransform::Ensure(root);
	root.AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);

	GameObject& panel = AddElement(root, "Panel", {0.5F, 1.0F}, {900.0F, 320.0F}, {0.0F, -220.0F});
	AddPanelImage(panel, Color::Hex(0xFFF6E5, 0.92F));
	GameObject& title = AddElement(panel, "Title", {0.5F, 0.5F}, {820.0F, 110.0F}, {0.0F, 65.0F});
	AddText(title, "Render test", 80.0F, Color::Hex(0x5A3A1E));
	GameObject& counterObject = AddElement(panel, CounterName, {0.5F, 0.5F}, {820.0F, 90.0F}, {0.0F, -70.0F});
	engine::Text& counter = AddText(counterObject, "Clicks: 0", 56.0F, Color::Hex(0x2E6B3A));

	GameObject& buttonObject = AddElement(root, ButtonName, {0.5F, 0.0F}, {560.0F, 170.0F}, {0.0F, 220.0F});
	AddPanelImage(buttonObject, Color::Hex(0xF39A2B));
	auto& button = buttonObject.AddComponent<engine::Button>();
	GameObject& label = AddElement(buttonObject, "Label", {0.5F, 0.5F}, {520.0F, 130.0F}, {0.0F, 0.0F});
	AddText(label, "Tap me", 64.0F, Color::White());

	BuildTypeSamples(root);

	const engine::Ref<engine::Text> counterRef(counter);
	// The count is shared with the click handler because this function returns long before the
	// first click; a local variable captured by reference would be gone by then. It is raised
	// before it is printed, so the first click shows 1.
	auto clicks = std::make_shared<int>(0);
	button.OnClick.Add([counterRef, clicks] {
		if (engine::Text* text = counterRef.Get())
			text->SetText("Clicks: " + std::to_string(++*clicks));
	});
	return counter;
}

void BuildRenderTestScene(engine::SceneContext& scene)
{
	engine::Runtime& runtime = scene.runtime;
	BuildCamera(runtime);
	BuildProps(runtime);
	engine::Text& counter = BuildOverlay(runtime);
	BuildTapTarget(runtime, counter);
}

// The camera canvas's plane lies this far in front of the camera; the bursts sit nearer and farther.
constexpr float PopupDistance = 5.0F;
constexpr float NearBurstDistance = 3.0F;
constexpr float FarBurstDistance = 8.0F;

// A still cluster that keeps its particles for the whole run, so a screenshot after any number of frames
// finds it in the same place.
void AddBurst(engine::Runtime& runtime, const engine::Camera& camera, const std::string& name, const Color& color,
	const Vector2& viewport, float distance, float size)
{
	// The preset is only a starting point. With no speed and no gravity the particles stay where
	// they appear, and equal minimum and maximum values leave no spread in speed or lifetime.
	// Equal start and end values keep size and colour steady as they age.
	engine::ParticleSettings settings = engine::ParticleSettings::Burst(color, 30);
	settings.loop = true;
	settings.playOnAwake = true;
	settings.duration = 0.25F;
	settings.radius = 0.1F;
	settings.speedMin = settings.speedMax = 0.0F;
	settings.lifetimeMin = settings.lifetimeMax = 60.0F;
	settings.startSize = settings.endSize = size;
	settings.startColor = settings.endColor = color;
	settings.gravity = Vector3{0.0F, 0.0F, 0.0F};
	// `viewport` is a fraction of the window, so the place does not depend on the window size.
	const float tanHalf = std::tan(camera.fieldOfView() * 0.5F * engine::math::Deg2Rad);
	const Vector2 ndc = viewport * 2.0F - Vector2{1.0F, 1.0F};
	// Turns the window fraction into a point in the camera's space. With a 50 degree field of
	// view, viewport (0.5, 0.64) gives ndc (0, 0.28), and at distance 8 the point is about (0,
	// 1.04, 8). The distance is measured along the view axis, not along the slanted ray, so it
	// compares directly with the canvas's plane distance.
	const Vector3 local = Vector3{ndc.x * tanHalf * camera.aspect(), ndc.y * tanHalf, 1.0F} * distance;
	GameObject& object = runtime.CreateGameObject(name);
	// The world position is worked out once and does not follow the camera, so the camera's pose
	// and field of view must be final before this call.
	object.transform().SetPosition(camera.transform().position() + camera.transform().rotation() * local);
	object.AddComponent<engine::ParticleSystem>(std::move(settings));
}

void BuildCameraPopup(engine::Runtime& runtime, engine::Camera& camera)
{
	GameObject& root = runtime.CreateGameObject("QaPopupCanvas");
	engine::RectTransform::Ensure(root);
	auto& canvas = root.AddComponent<engine::Canvas>();
	// This canvas stands in the scene at a set distance from the camera, which is what lets the
	// bursts lie on either side of it.
	canvas.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
	canvas.SetWorldCamera(&camera);
	canvas.SetPlaneDistance(PopupDistance);

	GameObject& panel = AddElement(root, "Popup", {0.5F, 0.5F}, {860.0F, 900.0F}, {0.0F, 0.0F});
	AddPanelImage(panel, Color::Hex(0x1E2A5A));
	// The title hangs from the panel's top edge: its centre is 80 below, so it covers the strip
	// from 25 to 135 below the edge.
	GameObject& title = AddElement(panel, "Title", {0.5F, 1.0F}, {800.0F, 110.0F}, {0.0F, -80.0F});
	AddText(title, "Camera canvas", 72.0F, Color::White());
}

void BuildOverlayBar(engine::Runtime& runtime)
{
	GameObject& root = runtime.CreateGameObject("QaOverlayCanvas");
	engine::RectTransform::Ensure(root);
	root.AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
	GameObject& bar = AddElement(root, "Bar", {0.5F, 0.5F}, {1000.0F, 90.0F}, {0.0F, -130.0F});
	bar.AddComponent<engine::Image>().SetColor(Color::Hex(0xFF8C00));
	// The label lies in the left part of the bar, from -480 to -120 of its centre, so the middle
	// of the bar stays plain.
	GameObject& label = AddElement(bar, "Label", {0.5F, 0.5F}, {360.0F, 80.0F}, {-300.0F, 0.0F});
	AddText(label, "Overlay", 60.0F, Color::Hex(0x202020));
}

void BuildCameraCanvasTestScene(engine::SceneContext& scene)
{
	engine::Runtime& runtime = scene.runtime;
	engine::Camera& camera = BuildCamera(runtime);
	BuildProps(runtime);
	BuildCameraPopup(runtime, camera);
	AddBurst(runtime, camera, "BurstBeforePopup", Color::Hex(0xFF00FF), {0.5F, 0.5F}, NearBurstDistance, 0.5F);
	// The two yellow bursts share colour, size and distance and differ only in their height on the
	// screen, so a difference in how they show comes from the popup's cover.
	AddBurst(runtime, camera, "BurstBehindPopup", Color::Hex(0xFFE600), {0.5F, 0.64F}, FarBurstDistance, 0.8F);
	AddBurst(runtime, camera, "BurstBesidePopup", Color::Hex(0xFFE600), {0.5F, 0.85F}, FarBurstDistance, 0.8F);
	BuildOverlayBar(runtime);
}

}

void RegisterQaScenes(engine::Runtime& runtime)
{
	runtime.scenes().Register(RenderTestSceneName, BuildRenderTestScene);
	runtime.scenes().Register(CameraCanvasTestSceneName, BuildCameraCanvasTestScene);
	runtime.scenes().Register(VisualsGallerySceneName, BuildVisualsGalleryScene);
	// Even the empty scene needs a camera, since the clear colour is a setting of the camera.
	runtime.scenes().Register(EmptyTestSceneName, [](engine::SceneContext& scene) { BuildCamera(scene.runtime); });
}

// The names are compared by content, and the match is exact. Keep this list in step with
// RegisterQaScenes: for a scene registered there but left out here this returns false, and a run
// started in it would keep the game's project scope.
bool IsQaScene(std::string_view name)
{
	return name == RenderTestSceneName || name == CameraCanvasTestSceneName || name == VisualsGallerySceneName ||
		name == EmptyTestSceneName;
}

}
