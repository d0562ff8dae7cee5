/*
 * Drives a batcher through a live runtime and checks how renderers are grouped for drawing. The
 * fixture spawns renderers, Build collects them from the render model and hands them to the
 * batcher with the origin as viewpoint, and the tests then read batches as ranges into one shared
 * instance array. A look is mesh content, material and translucency, while position and colour
 * belong to the instance. Batches and instances must be read after Build, since they describe the
 * scene as it was at that call.
 */
#include "engine/render/MeshBatcher.h"

#include "engine/GameObject.h"
#include "engine/RenderModel.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Material;
using engine::MeshBatch;
using engine::MeshBatcher;
using engine::MeshRenderer;
using engine::Vector3;

// A field of animals of two looks (a body mesh in two coats) and one barn, seen from the origin.
class MeshBatcherTest : public ::testing::Test {
protected:
	MeshRenderer& Add(const std::string& name, const std::shared_ptr<const engine::Mesh>& mesh,
		const std::shared_ptr<Material>& material, const Vector3& at, engine::Transform* parent = nullptr)
	{
		engine::GameObject& object = runtime->CreateGameObject(name, parent);
		object.transform().SetPosition(at);
		return object.AddComponent<MeshRenderer>(mesh, material);
	}

	// Collects afresh on each call. A test may build twice with the same list, and the expected
	// totals then hold only if the second collection does not count a renderer again.
	const MeshBatcher& Build()
	{
		runtime->render().CollectMeshRenderers(renderers);
		batcher.Build(renderers, Vector3{0, 0, 0});
		return batcher;
	}

	// The batch that holds the instance standing at `at`, or null.
	const MeshBatch* BatchAt(const Vector3& at) const
	{
		// A batch owns the instances from first up to, but not including, first + count. Column 3
		// of a glm matrix is the translation, so it is compared with the wanted position, with a
		// small tolerance for float rounding.
		for (const MeshBatch& batch : batcher.batches())
			for (std::size_t i = batch.first; i < batch.first + batch.count; ++i)
				if (glm::length(Vector3{batcher.instances()[i].world[3]} - at) < 1e-4F)
					return &batch;
		// Null is a result the tests rely on: it says that nothing is drawn at that place.
		return nullptr;
	}

	[[nodiscard]] std::size_t InstanceCount() const { return batcher.instances().size(); }

	// Held by pointer so that a test can swap in an empty world while the batcher lives on.
	std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();
	std::vector<MeshRenderer*> renderers;
	MeshBatcher batcher;
	// Box() gives a separate mesh object per call, so this one equals other boxes in content but
	// not by pointer.
	std::shared_ptr<const engine::Mesh> body = engine::MeshLibrary::Box();
	std::shared_ptr<const engine::Mesh> barn = engine::MeshLibrary::Sphere(1.0F, 8, 4);
	std::shared_ptr<Material> white = std::make_shared<Material>(Color::White(), nullptr);
	std::shared_ptr<Material> spotted =
		std::make_shared<Material>(Color::White(), engine::Texture::Checker(8, 2, Color::White(), Color::Black()));
};

// Even cows are white and odd ones spotted, which gives two batches of 6. The barn adds a third
// batch of 1, so 13 instances in all.
TEST_F(MeshBatcherTest, RenderersOfOneLookShareOneBatchWhateverTheirNumber)
{
	// Each cow built on its own, as the game builds its animals: alike meshes are one look.
	for (int i = 0; i < 12; ++i)
		Add("Cow" + std::to_string(i), engine::MeshLibrary::Box(), i % 2 == 0 ? white : spotted, {static_cast<float>(i), 0, 10});
	Add("Barn", barn, white, {0, 0, 20});

	const MeshBatcher& built = Build();
	ASSERT_EQ(built.batches().size(), 3U);
	EXPECT_EQ(InstanceCount(), 13U);
	for (const MeshBatch& batch : built.batches()) {
		EXPECT_EQ(batch.count, batch.mesh == barn ? 1U : 6U);
		// The batch refers to a mesh of one of its cows. The fixture's body was never added here,
		// so meeting its pointer would mean the mesh came from somewhere else.
		EXPECT_NE(batch.mesh, body);
		EXPECT_FALSE(batch.translucent);
	}
	// The cows at x = 0 and x = 2 are both white and share a batch. The one at x = 1 is spotted,
	// so it must be in another.
	EXPECT_EQ(BatchAt({0, 0, 10}), BatchAt({2, 0, 10}));
	EXPECT_NE(BatchAt({0, 0, 10}), BatchAt({1, 0, 10}));
	EXPECT_EQ(BatchAt({1, 0, 10})->albedo, spotted->TryGetTexture(Material::AlbedoMap));
}

// What happens to one animal of a batch between two frames shows in the next build.
TEST_F(MeshBatcherTest, ABatchFollowsWhatHappensToItsRenderersBetweenFrames)
{
	// One change to the middle cow and the picture expected after it. The change receives its
	// objects as arguments because the world is rebuilt for each case.
	struct Case {
		const char* name;
		std::function<void(engine::Runtime&, MeshRenderer&, engine::Transform& pen)> change;
		// Where the changed animal stands afterwards (nullopt: not drawn) and whether its batch is translucent.
		std::optional<Vector3> drawnAt;
		// Read only when drawnAt has a value, as a cow that is not drawn has no batch to check.
		bool translucent;
		// Total over all batches: 3 while the cow is drawn, 2 once it is not.
		std::size_t instances;
	};
	const Case cases[] = {
		{"moved",
			[](engine::Runtime&, MeshRenderer& cow, engine::Transform&) {
				cow.transform().SetPosition({5, 0, 3});
			},
			Vector3{5, 0, 3}, false, 3},
		{"moved by its parent",
			[](engine::Runtime&, MeshRenderer&, engine::Transform& pen) {
				pen.SetPosition({0, 2, 0});
			},
			Vector3{1, 2, 10}, false, 3},
		{"hidden", [](engine::Runtime&, MeshRenderer& cow, engine::Transform&) { cow.gameObject().SetActive(false); },
			std::nullopt, false, 2},
		{"renderer disabled", [](engine::Runtime&, MeshRenderer& cow, engine::Transform&) { cow.SetEnabled(false); },
			std::nullopt, false, 2},
		{"parent hidden", [](engine::Runtime&, MeshRenderer&, engine::Transform& pen) { pen.gameObject().SetActive(false); },
			std::nullopt, false, 2},
		{"destroyed",
			[](engine::Runtime& runtime, MeshRenderer& cow, engine::Transform&) {
				// A frame is run after the destruction, so the build that follows sees the world
				// as it stands after that frame.
				runtime.Destroy(cow.gameObject());
				runtime.Frame(1.0F / 60.0F);
			},
			std::nullopt, false, 2},
		{"faded",
			[](engine::Runtime&, MeshRenderer& cow, engine::Transform&) {
				engine::MaterialPropertyBlock block;
				// The material stays opaque white. The override's alpha of 0.5 alone must move the
				// cow to a translucent batch.
				block.SetColor(Color{1, 1, 1, 0.5F});
				cow.SetPropertyBlock(block);
			},
			Vector3{1, 0, 10}, true, 3},
		{"its mesh grown",
			[](engine::Runtime&, MeshRenderer& cow, engine::Transform&) {
				// The renderer exposes its mesh as const, so the cast is needed to edit it in
				// place. This cow has a box of its own, so the neighbours' mesh is untouched and
				// only this cow's content key changes.
				std::const_pointer_cast<engine::Mesh>(cow.mesh())
					->AddPolygon({{0, 1, 0}, {0, 1, 1}, {1, 1, 0}}, {}, Color::White());
			},
			Vector3{1, 0, 10}, false, 3},
		{"given a mesh of its own", [this](engine::Runtime&, MeshRenderer& cow, engine::Transform&) { cow.SetMesh(barn); },
			Vector3{1, 0, 10}, false, 3},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		// The list holds raw pointers into the runtime, so it is emptied before that runtime is
		// replaced. The batcher is not reset and meets each new world with whatever it kept from
		// the last one.
		renderers.clear();
		runtime = std::make_unique<engine::Runtime>();
		engine::GameObject& pen = runtime->CreateGameObject("Pen");
		Add("Cow0", body, white, {0, 0, 10});
		// A separate box with the same content as body. The single batch asserted below therefore
		// shows that looks are matched by content, not by mesh pointer.
		MeshRenderer& cow = Add("Cow1", engine::MeshLibrary::Box(), white, {1, 0, 10}, &pen.transform());
		Add("Cow2", body, white, {2, 0, 10});
		ASSERT_EQ(Build().batches().size(), 1U);

		c.change(*runtime, cow, pen.transform());
		Build();
		EXPECT_EQ(InstanceCount(), c.instances);
		// An empty optional never equals a position, so this is false for the hidden and destroyed
		// cases as well as the moved ones. The next check then also proves that the old place was
		// vacated.
		const bool stillInPlace = c.drawnAt == Vector3{1, 0, 10};
		EXPECT_EQ(BatchAt({1, 0, 10}) != nullptr, stillInPlace);
		if (!c.drawnAt)
			continue;
		const MeshBatch* batch = BatchAt(*c.drawnAt);
		ASSERT_NE(batch, nullptr);
		EXPECT_EQ(batch->translucent, c.translucent);
		// Keys are compared instead of pointers because the batch may hold a neighbour's mesh of
		// equal content.
		EXPECT_EQ(batch->mesh->contentKey(), cow.mesh()->contentKey());
		// The others keep their own batch: a change to one animal never reaches its neighbours.
		const bool stillLikeTheOthers = cow.mesh()->contentKey() == body->contentKey();
		// A moved cow must still share the batch of Cow0. A faded one leaves it through
		// translucency, and a grown or replaced mesh leaves it through the content key.
		EXPECT_EQ(batch == BatchAt({0, 0, 10}), !c.translucent && stillLikeTheOthers);
		// The cow's index inside the batch is not known in advance, so it is found again by
		// position before its colour is compared.
		for (std::size_t i = batch->first; i < batch->first + batch->count; ++i) {
			if (glm::length(Vector3{batcher.instances()[i].world[3]} - *c.drawnAt) < 1e-4F) {
				EXPECT_EQ(batcher.instances()[i].color, cow.ResolvedColor());
			}
		}
	}
}

// Colour travels with the instance, so an opaque override does not split the batch. Compare the
// faded case above, where the alpha does.
TEST_F(MeshBatcherTest, RecolouringOneRendererChangesOnlyItsInstance)
{
	MeshRenderer& first = Add("Cow0", body, white, {0, 0, 10});
	Add("Cow1", body, white, {1, 0, 10});
	engine::MaterialPropertyBlock block;
	block.SetColor(Color{1, 0, 0, 1});
	first.SetPropertyBlock(block);

	const MeshBatcher& built = Build();
	ASSERT_EQ(built.batches().size(), 1U);
	// Gathered into a list so that the checks do not depend on which instance comes first.
	std::vector<Color> colours;
	for (const auto& instance : built.instances())
		colours.push_back(instance.color);
	EXPECT_EQ(colours.size(), 2U);
	EXPECT_NE(std::find(colours.begin(), colours.end(), Color{1, 0, 0, 1}), colours.end());
	EXPECT_NE(std::find(colours.begin(), colours.end(), Color::White()), colours.end());
}

// Opaque looks are drawn nearest first (and nearest first inside a look), so the depth test spares the pixels
// behind; see-through ones come after all of them, in the order they were given, however far they are.
TEST_F(MeshBatcherTest, OpaqueBatchesComeNearestFirstAndTranslucentOnesLastInTheirOwnOrder)
{
	// Two ways to be see-through: glass by the alpha of its colour, lace by clear pixels in its
	// texture under an opaque colour.
	auto glass = std::make_shared<Material>(Color{1, 1, 1, 0.4F}, nullptr);
	auto lace = std::make_shared<Material>(Color::White(), engine::Texture::Checker(8, 2, Color::White(), Color{1, 1, 1, 0}));
	Add("FarGhost", body, glass, {0, 0, 30});
	Add("FarCow", body, white, {0, 0, 25});
	Add("Barn", barn, white, {0, 0, 15});
	Add("NearCow", body, white, {0, 0, 5});
	Add("Curtain", barn, lace, {0, 0, 2});
	Add("NearGhost", body, glass, {0, 0, 3});

	const MeshBatcher& built = Build();
	// The two white cows share one batch and the barn has its own. The three see-through objects
	// stay apart: both ghosts have the same look, but the curtain was given between them and
	// merging would break that order.
	ASSERT_EQ(built.batches().size(), 5U);
	const auto& batches = built.batches();
	EXPECT_EQ(batches[0].mesh, body);
	EXPECT_FALSE(batches[0].translucent);
	EXPECT_FLOAT_EQ(built.instances()[batches[0].first].distance, 5.0F);
	// The cow at 25 is drawn before the barn at 15, because a batch takes its place by its nearest
	// instance, here the one at 5.
	EXPECT_FLOAT_EQ(built.instances()[batches[0].first + 1].distance, 25.0F);
	EXPECT_EQ(batches[1].mesh, barn);
	EXPECT_FALSE(batches[1].translucent);
	// Distances in the order the objects were added, which is neither near to far nor far to near.
	const float expected[] = {30.0F, 2.0F, 3.0F};
	for (std::size_t i = 2; i < 5; ++i) {
		EXPECT_TRUE(batches[i].translucent);
		ASSERT_EQ(batches[i].count, 1U);
		EXPECT_FLOAT_EQ(built.instances()[batches[i].first].distance, expected[i - 2]);
	}
}

}
