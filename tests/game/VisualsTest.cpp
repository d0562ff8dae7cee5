/*
 * Builds each procedural look in a bare runtime and checks what other code relies on: named nodes,
 * drawable meshes, textures, sizes and the absence of colliders. Most tests build a look under a
 * fresh holder, find its parts by name with VisualParts and then inspect their renderers. Two
 * helpers carry the geometry checks, one for a single mesh and one for the world box around a
 * whole look. Coats are compared both by pixels, to prove that they differ, and by texture object,
 * to prove that a bus wears the coat of its animal.
 */
#include "content/Visuals/AnimalCoat.h"
#include "content/Visuals/AnimalLook.h"
#include "content/Visuals/BarnLook.h"
#include "content/Visuals/BeltLook.h"
#include "content/Visuals/BoxLook.h"
#include "content/Visuals/BusLook.h"
#include "content/Visuals/LobbyPieceLook.h"
#include "content/Visuals/LockLook.h"
#include "content/Visuals/PlaceLook.h"
#include "content/Visuals/SaucerLook.h"
#include "content/Visuals/VisualParts.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Kestrane::Content::Visuals;
using engine::GameObject;
using engine::Vector3;

// Gives the enum values as numbers, so a failure inside the nested loops tells which combination
// it came from.
std::string Describe(AnimalKind kind, AnimalVariant variant)
{
	return "kind " + std::to_string(static_cast<int>(kind)) + ", variant " + std::to_string(static_cast<int>(variant));
}

// A mesh the renderer can draw: triangles whose indices all point at vertices.
void ExpectValidMesh(const engine::MeshRenderer& renderer)
{
	const auto& mesh = renderer.mesh();
	// A failed ASSERT leaves this helper but not the test that called it. The caller goes on with
	// its next renderer, while the lines below are kept from using a null mesh.
	ASSERT_NE(mesh, nullptr) << renderer.gameObject().name();
	EXPECT_GT(mesh->triangleCount(), 0U) << renderer.gameObject().name();
	EXPECT_EQ(mesh->indices().size() % 3, 0U);
	const std::size_t vertices = mesh->vertices().size();
	// Indices are unsigned, so the upper bound is the whole range check: with 8 vertices, 7 passes
	// and 8 fails.
	EXPECT_TRUE(std::all_of(mesh->indices().begin(), mesh->indices().end(),
		[vertices](std::uint32_t index) { return index < vertices; }))
		<< renderer.gameObject().name();
	EXPECT_NE(renderer.sharedMaterial(), nullptr) << renderer.gameObject().name();
}

// Starts inside out, with min at the largest float and max at the lowest, so the first vertex
// replaces both. If there is no vertex it stays that way, and min is greater than max.
struct WorldBounds {
	Vector3 min{std::numeric_limits<float>::max()};
	// lowest() and not min(), which for float is the smallest positive value and would give a
	// wrong box for a look lying wholly at negative coordinates.
	Vector3 max{std::numeric_limits<float>::lowest()};
};

// The box around every vertex every renderer under `root` draws, in world space.
WorldBounds BoundsOf(GameObject& root)
{
	WorldBounds bounds;
	for (engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
		const engine::Matrix4 world = renderer->transform().localToWorldMatrix();
		// Needs a mesh on every renderer under the root, as the pointer is used without a check.
		for (const engine::Vertex& vertex : renderer->mesh()->vertices()) {
			// The 1 as fourth component makes the matrix apply its translation as well as rotation
			// and scale.
			const Vector3 point = Vector3(world * engine::Vector4(vertex.position, 1.0F));
			// Taken per axis, so a corner of the box can combine coordinates of different
			// vertices.
			bounds.min = glm::min(bounds.min, point);
			bounds.max = glm::max(bounds.max, point);
		}
	}
	return bounds;
}

// GoogleTest constructs the fixture anew for each test, so objects built in one test are not in
// the runtime of the next.
class VisualsTest : public ::testing::Test {
protected:
	// Creates another holder on every call. The equal names do no harm, because node lookups start
	// from the look that was built and not from the holder.
	GameObject& Holder() { return runtime.CreateGameObject("Holder"); }

	// Looks only draw: anything that collides or reacts belongs to the gameplay templates.
	static void ExpectNoColliders(GameObject& root)
	{
		EXPECT_TRUE(root.GetComponentsInChildren<engine::Collider>(true).empty()) << root.name();
	}

	engine::Runtime runtime;
};

TEST_F(VisualsTest, EveryAnimalHasItsAnimatedPartsEachDrawingAValidMesh)
{
	// These names are the contract with whatever animates the figure: a renamed part fails here
	// for each kind and variant.
	const std::vector<std::string> parts{"Body", "Head", "Tail", "LegFL", "LegFR", "LegBL", "LegBR"};
	for (int kind = 0; kind < AnimalKindCount; ++kind)
		for (int variant = 0; variant < AnimalVariantCount; ++variant) {
			const auto k = static_cast<AnimalKind>(kind);
			const auto v = static_cast<AnimalVariant>(variant);
			SCOPED_TRACE(Describe(k, v));
			GameObject& animal = AnimalLook::Build(Holder().transform(), k, v);
			ASSERT_NE(VisualParts::TryFindNode(animal, AnimalLook::ModelName), nullptr);
			for (const std::string& name : parts) {
				GameObject* node = VisualParts::TryFindNode(animal, name);
				ASSERT_NE(node, nullptr) << name;
				auto* renderer = node->TryGetComponent<engine::MeshRenderer>();
				ASSERT_NE(renderer, nullptr) << name;
				// The renderer has to sit on the named node itself, so that moving the node moves
				// the mesh.
				ExpectValidMesh(*renderer);
			}
			EXPECT_NE(animal.TryGetComponentInChildren<engine::DecalProjector>(true), nullptr);
			ExpectNoColliders(animal);
		}
}

TEST_F(VisualsTest, AnimalsStandOnTheGroundFacingForwardAboutAMetreLong)
{
	for (int kind = 0; kind < AnimalKindCount; ++kind) {
		const auto k = static_cast<AnimalKind>(kind);
		SCOPED_TRACE(Describe(k, AnimalVariant::First));
		GameObject& animal = AnimalLook::Build(Holder().transform(), k, AnimalVariant::First);
		const WorldBounds bounds = BoundsOf(animal);
		// The lowest vertex may be 2 cm off the ground, above or below.
		EXPECT_NEAR(bounds.min.y, 0.0F, 0.02F);
		// Length is measured along z and width along x, which holds because a figure is built
		// facing +z.
		const float length = bounds.max.z - bounds.min.z;
		EXPECT_GT(length, 0.7F);
		EXPECT_LT(length, 1.6F);
		EXPECT_LT(bounds.max.x - bounds.min.x, length) << "a figure is longer than it is wide";
		// The head is in front of the tail.
		const float head = VisualParts::TryFindNode(animal, AnimalLook::HeadName)->transform().position().z;
		const float tail = VisualParts::TryFindNode(animal, AnimalLook::TailName)->transform().position().z;
		EXPECT_GT(head, tail);
	}
}

TEST_F(VisualsTest, TheThreeCoatsOfAKindDifferInTextureAndPalette)
{
	for (int kind = 0; kind < AnimalKindCount; ++kind) {
		std::vector<std::shared_ptr<const engine::Texture>> bodies;
		// A set drops duplicates, so it reaches three entries only if each variant has a pattern
		// of its own. The 3 below is fixed and has to change along with the number of variants.
		std::set<CoatPattern> patterns;
		for (int variant = 0; variant < AnimalVariantCount; ++variant) {
			const auto k = static_cast<AnimalKind>(kind);
			const auto v = static_cast<AnimalVariant>(variant);
			GameObject& animal = AnimalLook::Build(Holder().transform(), k, v);
			auto& body = VisualParts::TryFindNode(animal, AnimalLook::BodyName)->GetComponent<engine::MeshRenderer>();
			bodies.push_back(body.ResolvedTexture(engine::Material::AlbedoMap));
			// Stops the test here, as the pixel comparison below would go through a null pointer.
			ASSERT_NE(bodies.back(), nullptr);
			patterns.insert(AnimalCoat::Palette(k, v).pattern);
		}
		SCOPED_TRACE("kind " + std::to_string(kind));
		EXPECT_EQ(patterns.size(), 3U);
		// Visits each pair once, for three variants 0-1, 0-2 and 1-2. Pixels are compared because
		// two separate texture objects could still hold the same picture.
		for (std::size_t a = 0; a < bodies.size(); ++a)
			for (std::size_t b = a + 1; b < bodies.size(); ++b)
				EXPECT_NE(bodies[a]->pixels(), bodies[b]->pixels()) << "variants " << a << " and " << b;
	}
}

TEST_F(VisualsTest, EveryCoatIsUniqueSoABusNamesOneIdentity)
{
	// Holds whole pixel arrays across all kinds, so a coat that repeats another is swallowed and
	// the final count comes out short.
	std::set<std::vector<std::uint8_t>> coats;
	for (int kind = 0; kind < AnimalKindCount; ++kind)
		for (int variant = 0; variant < AnimalVariantCount; ++variant) {
			const auto texture = AnimalCoat::Texture(static_cast<AnimalKind>(kind), static_cast<AnimalVariant>(variant));
			// A coat with one colour would hide its pattern.
			std::set<std::uint32_t> colours;
			// Reads four bytes per pixel and packs the first three into one number, so 255, 128, 0
			// becomes 0xFF8000. The fourth byte is left out, as a difference in it alone is not a
			// second colour. Writing the bound as i + 3 avoids an unsigned underflow on an empty
			// array.
			for (std::size_t i = 0; i + 3 < texture->pixels().size(); i += 4)
				colours.insert(static_cast<std::uint32_t>(texture->pixels()[i]) << 16 |
					static_cast<std::uint32_t>(texture->pixels()[i + 1]) << 8 | texture->pixels()[i + 2]);
			EXPECT_GE(colours.size(), 2U) << Describe(static_cast<AnimalKind>(kind), static_cast<AnimalVariant>(variant));
			// GCC 12 at -O3 inlines the set's byte comparison into a memcmp whose bound it wrongly takes for
			// more than any object can hold (a false -Wstringop-overread of that compiler, gone in GCC 13).
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overread"
#endif
			coats.insert(texture->pixels());
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic pop
#endif
		}
	// One repeated coat would leave the set one entry below kinds times variants.
	EXPECT_EQ(coats.size(), static_cast<std::size_t>(AnimalKindCount * AnimalVariantCount));
}

TEST_F(VisualsTest, BusesHaveTheirSeatsADoorAndTheirAnimalsCoat)
{
	struct Case {
		AnimalKind kind;
		AnimalVariant variant;
		int seats;
	};
	// The zero-seat bus skips the seat loop, so it tests that no spot is recorded and that there
	// is no Seat0.
	for (const Case& c : {Case{AnimalKind::Cow, AnimalVariant::First, 4}, Case{AnimalKind::Pig, AnimalVariant::Third, 3},
			 Case{AnimalKind::Horse, AnimalVariant::Second, 1}, Case{AnimalKind::Lamb, AnimalVariant::First, 0}}) {
		SCOPED_TRACE(Describe(c.kind, c.variant) + ", " + std::to_string(c.seats) + " seats");
		GameObject& bus = BusLook::Build(Holder().transform(), c.kind, c.variant, c.seats);
		GameObject* door = VisualParts::TryFindNode(bus, BusLook::DoorName);
		ASSERT_NE(door, nullptr);
		EXPECT_NE(door->TryGetComponentInChildren<engine::MeshRenderer>(true), nullptr);
		const WorldBounds bounds = BoundsOf(bus);
		// Keyed by x and z alone: two seats at different heights over the same point would still
		// count as one spot.
		std::set<std::pair<float, float>> spots;
		for (int i = 0; i < c.seats; ++i) {
			GameObject* seat = VisualParts::TryFindNode(bus, "Seat" + std::to_string(i));
			ASSERT_NE(seat, nullptr) << i;
			const Vector3 at = seat->transform().position();
			// Strictly inside the footprint of the bus. The height of a seat is not checked.
			EXPECT_TRUE(at.x > bounds.min.x && at.x < bounds.max.x && at.z > bounds.min.z && at.z < bounds.max.z) << i;
			spots.insert({at.x, at.z});
		}
		EXPECT_EQ(spots.size(), static_cast<std::size_t>(c.seats)) << "two seats share a spot";
		// Seats are numbered from 0, so a bus with 3 has Seat0 to Seat2, and finding Seat3 would
		// mean one too many.
		EXPECT_EQ(VisualParts::TryFindNode(bus, "Seat" + std::to_string(c.seats)), nullptr);
		const auto coat = AnimalCoat::Texture(c.kind, c.variant);
		const auto renderers = bus.GetComponentsInChildren<engine::MeshRenderer>(true);
		// Compares texture pointers, not pixels. It passes only while AnimalCoat::Texture hands
		// out the same object that the bus was built with.
		EXPECT_TRUE(std::any_of(renderers.begin(), renderers.end(),
			[&coat](engine::MeshRenderer* r) { return r->ResolvedTexture(engine::Material::AlbedoMap) == coat; }));
		for (engine::MeshRenderer* renderer : renderers)
			ExpectValidMesh(*renderer);
		ExpectNoColliders(bus);
	}
}

TEST_F(VisualsTest, PropsHaveTheNodesTheirAnimationsAndRulesUse)
{
	struct Case {
		std::string what;
		GameObject* root;
		std::vector<std::string> nodes;
	};
	// The props share one holder, but each lookup starts at its own root, so a node of one prop
	// cannot satisfy the check of another.
	engine::Transform& at = Holder().transform();
	const std::vector<Case> cases{
		{"place", &PlaceLook::Build(at), {PlaceLook::PadName}},
		{"lock", &LockLook::Build(at), {LockLook::ShackleName}},
		{"box", &BoxLook::Build(at), {BoxLook::LidName}},
		{"barn", &BarnLook::Build(at), {BarnLook::DoorLeftName, BarnLook::DoorRightName, "SpawnPoint"}},
		{"belt", &BeltLook::Build(at, 4.0F), {BeltLook::BeltName}},
		{"saucer", &SaucerLook::Build(at), {SaucerLook::BeamName}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		for (const std::string& name : c.nodes)
			EXPECT_NE(VisualParts::TryFindNode(*c.root, name), nullptr) << name;
		const auto renderers = c.root->GetComponentsInChildren<engine::MeshRenderer>(true);
		// Without this, a prop that draws nothing would pass the mesh loop untested.
		EXPECT_FALSE(renderers.empty());
		for (engine::MeshRenderer* renderer : renderers)
			ExpectValidMesh(*renderer);
		ExpectNoColliders(*c.root);
	}
}

TEST_F(VisualsTest, PlacePadAndBeltCarryTheTexturesTheirRulesSwapAndScroll)
{
	GameObject& place = PlaceLook::Build(Holder().transform());
	auto& pad = VisualParts::TryFindNode(place, PlaceLook::PadName)->GetComponent<engine::MeshRenderer>();
	// A new place shows the open texture, and as the same object, so a swap can be recognised by
	// pointer.
	EXPECT_EQ(pad.ResolvedTexture(engine::Material::AlbedoMap), PlaceLook::OpenTexture());
	EXPECT_NE(PlaceLook::OpenTexture()->pixels(), PlaceLook::ClosedTexture()->pixels());

	// The length of 4 puts the belt between z = -2 and z = 2. The loop below adds half of that,
	// expecting u = 0 at one end and u = 4 at the other.
	GameObject& conveyor = BeltLook::Build(Holder().transform(), 4.0F, 1.0F);
	auto& belt = VisualParts::TryFindNode(conveyor, BeltLook::BeltName)->GetComponent<engine::MeshRenderer>();
	// The chevrons sit in the detail map, apart from the albedo map that the pad uses.
	EXPECT_EQ(belt.ResolvedTexture(engine::Material::DetailMap), BeltLook::ChevronTexture());
	// u runs along the belt (z), one repeat per belt width, so an offset in x scrolls the chevrons along it.
	for (const engine::Vertex& vertex : belt.mesh()->vertices())
		EXPECT_NEAR(vertex.uv.x, vertex.position.z + 2.0F, 1e-4F);
}

TEST_F(VisualsTest, SaucerBeamStartsHidden)
{
	GameObject& saucer = SaucerLook::Build(Holder().transform());
	GameObject* beam = VisualParts::TryFindNode(saucer, SaucerLook::BeamName);
	ASSERT_NE(beam, nullptr);
	// Asks for the node's own flag, so a parent that is switched off could not make this pass.
	EXPECT_FALSE(beam->activeSelf());
	EXPECT_NE(beam->TryGetComponent<engine::MeshRenderer>(), nullptr);
}

TEST_F(VisualsTest, LobbyPiecesAreDistinctAndTheIndexWraps)
{
	std::set<std::string> names;
	for (int i = 0; i < LobbyPieceLook::Count; ++i) {
		GameObject& piece = LobbyPieceLook::Build(Holder().transform(), i);
		SCOPED_TRACE(piece.name());
		EXPECT_EQ(piece.name(), LobbyPieceLook::NameOf(i));
		EXPECT_FALSE(piece.GetComponentsInChildren<engine::MeshRenderer>(true).empty());
		EXPECT_NEAR(BoundsOf(piece).min.y, 0.0F, 0.05F);
		names.insert(piece.name());
	}
	EXPECT_EQ(names.size(), static_cast<std::size_t>(LobbyPieceLook::Count));
	// NameOf returns C strings, so the text is compared and not the pointers. Count + 1 wraps to
	// 1.
	EXPECT_STREQ(LobbyPieceLook::NameOf(LobbyPieceLook::Count + 1), LobbyPieceLook::NameOf(1));
	// -1 has to give the last piece. A plain % keeps the sign in C++ and would yield -1, so the
	// wrap needs more than that.
	EXPECT_STREQ(LobbyPieceLook::NameOf(-1), LobbyPieceLook::NameOf(LobbyPieceLook::Count - 1));
}

}
