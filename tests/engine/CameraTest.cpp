/*
 * Checks the camera's conversions between world points, screen pixels and rays, and the choice of
 * the main camera. The fixture makes one tagged camera in a fresh runtime; tests move it, change
 * its field of view or resize the screen through the runtime's UI, then compare rays and points
 * with known angles and distances. The round-trip test also compares the matrices with the pixel
 * mapping, so both have to follow the same conventions.
 */
#include "engine/Camera.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/UiSystem.h"

#include <gtest/gtest.h>


namespace engine {
namespace {

// Distance from a point to the line of a ray.
float DistanceToRay(const Ray& ray, const Vector3& point)
{
	// The part of the offset along the ray is taken away and the rest is the distance; this needs
	// a direction of length 1. For direction (0, 0, 1) and offset (3, 4, 10) the dot product is
	// 10, which leaves (3, 4, 0) and a distance of 5.
	const Vector3 offset = point - ray.origin;
	return glm::length(offset - ray.direction * glm::dot(offset, ray.direction));
}

struct CameraFixture : ::testing::Test {
	Runtime runtime;
	Camera* camera = nullptr;

	void SetUp() override
	{
		GameObject& object = runtime.CreateGameObject("Main Camera");
		object.SetTag(Camera::MainCameraTag);
		camera = &object.AddComponent<Camera>();
	}
};

TEST_F(CameraFixture, TheCentreRayRunsAlongTheViewDirectionFromTheNearPlane)
{
	camera->transform().SetPosition({1, 20, -15});
	camera->transform().SetRotation(math::Euler(50, 0, 0));
	// Pixel (540, 960) is the middle of a 1080x1920 screen, the size these tests rely on until one
	// sets another.
	const Ray ray = camera->ScreenPointToRay({540, 960});
	const Vector3 forward = camera->transform().forward();
	EXPECT_NEAR(glm::distance(ray.direction, forward), 0.0F, 1e-5F);
	// The ray starts 0.3 in front of the camera, at the near plane, and not at the camera's own
	// position.
	EXPECT_NEAR(glm::distance(ray.origin, Vector3(1, 20, -15) + forward * 0.3F), 0.0F, 1e-5F);
	EXPECT_NEAR(glm::length(camera->ScreenPointToRay({0, 0}).direction), 1.0F, 1e-5F);
}

TEST_F(CameraFixture, ScreenCornersSpanTheFieldOfView)
{
	camera->SetFieldOfView(60);
	const Ray top = camera->ScreenPointToRay({540, 1920});
	EXPECT_NEAR(math::Angle(top.direction, math::Forward), 30.0F, 1e-3F);
	EXPECT_GT(top.direction.y, 0.0F);
	// At the right edge the tangent is tan(30) * 1080 / 1920, about 0.325, which makes an angle of
	// about 18 degrees.
	const Ray right = camera->ScreenPointToRay({1080, 960});
	EXPECT_GT(right.direction.x, 0.0F);
	// Portrait: the horizontal half-angle is narrower than the vertical one.
	EXPECT_LT(math::Angle(right.direction, math::Forward), 30.0F);
	// Screen y grows upwards: the bottom-left pixel looks down and to the left.
	const Ray corner = camera->ScreenPointToRay({0, 0});
	EXPECT_LT(corner.direction.x, 0.0F);
	EXPECT_LT(corner.direction.y, 0.0F);
}

TEST_F(CameraFixture, WorldToScreenAndBackRoundTrip)
{
	struct Case {
		Vector3 position;
		Vector3 euler;
		Vector2 window;
		Vector3 point;
	};
	// The cases include a rolled camera, one looking straight down and a landscape window, where
	// swapped axes or a wrong aspect ratio would show.
	const Case cases[] = {
		{{0, 0, 0}, {0, 0, 0}, {1080, 1920}, {0, 0, 10}},
		{{0, 18, -12}, {55, 0, 0}, {1080, 1920}, {2.5F, 0, 3}},
		{{4, 9, 7}, {30, 200, 10}, {720, 1280}, {-3, 1, -4}},
		{{0, 5, 0}, {90, 0, 0}, {1920, 1080}, {6, 0, 3}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(math::ToString(c.point));
		runtime.ui().SetScreenSize(c.window);
		camera->transform().SetPositionAndRotation(c.position, math::Euler(c.euler));
		const Vector3 screen = camera->WorldToScreenPoint(c.point);
		EXPECT_GT(screen.z, 0.0F);
		EXPECT_NEAR(DistanceToRay(camera->ScreenPointToRay({screen.x, screen.y}), c.point), 0.0F, 1e-3F);
		EXPECT_NEAR(glm::distance(camera->ScreenToWorldPoint(screen), c.point), 0.0F, 1e-3F);

		// The projection matrix agrees with the screen mapping.
		const Vector4 clip = camera->projectionMatrix() * camera->worldToCameraMatrix() * Vector4(c.point, 1.0F);
		// Dividing by w gives -1 to 1 across the screen, which is moved to 0 to 1 and scaled to
		// pixels: 0 lands on 540 in a window 1080 wide.
		EXPECT_NEAR((clip.x / clip.w + 1.0F) * 0.5F * c.window.x, screen.x, 1e-2F);
		EXPECT_NEAR((clip.y / clip.w + 1.0F) * 0.5F * c.window.y, screen.y, 1e-2F);
	}
}

TEST_F(CameraFixture, PointsBehindTheCameraHaveNegativeDepth)
{
	EXPECT_LT(camera->WorldToScreenPoint({0, 0, -5}).z, 0.0F);
	// The z of a screen point is the distance along the view direction in world units, not a value
	// squeezed into 0 to 1.
	EXPECT_FLOAT_EQ(camera->WorldToScreenPoint({0, 0, 5}).z, 5.0F);
}

TEST_F(CameraFixture, MainCameraIsTheTaggedOneOtherwiseTheFirstActive)
{
	GameObject& other = runtime.CreateGameObject("Other");
	Camera& second = other.AddComponent<Camera>();
	EXPECT_EQ(Camera::TryGetMain(runtime), camera);
	EXPECT_EQ(runtime.ui().TryGetMainCamera(), camera);
	camera->gameObject().SetActive(false);
	EXPECT_EQ(Camera::TryGetMain(runtime), &second);
	// A disabled component drops out just as an inactive object does, so no camera is left to
	// find.
	second.SetEnabled(false);
	EXPECT_EQ(Camera::TryGetMain(runtime), nullptr);
}

}
}
