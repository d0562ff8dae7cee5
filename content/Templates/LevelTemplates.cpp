#include "content/Templates/LevelTemplates.h"

#include "content/Scenes/LevelLayout.h"
#include "content/Visuals/SaucerLook.h"
#include "content/Visuals/VisualParts.h"
#include "gameplay/EscapeAnimalStorage.h"
#include "gameplay/Movement/PointsMovement.h"
#include "gameplay/UFO/UFOAnimalPicker.h"
#include "gameplay/UFO/UFOController.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSettings.h"
#include "engine/render/ParticleSystem.h"

namespace Kestrane::Content {

namespace {

// World units per second; the saucer crosses the level in about two seconds.
constexpr float SaucerSpeed = 9.0F;
constexpr float SaucerBeamLength = 2.5F;

void AddWall(engine::GameObject& root, const engine::Vector3& center, const engine::Vector3& size)
{
	auto& box = root.AddComponent<engine::BoxCollider>();
	box.SetCenter(center);
	box.SetSize(size);
	box.SetIsTrigger(true);
}

}

engine::Template LevelTemplates::EscapeAnimalStorage()
{
	// A frame of volumes beyond the path, the places and the road: where an animal walking straight on
	// without a place ends up, off every route that animals, buses and the saucer take.
	return engine::Template{"EscapeAnimalStorage", [](engine::GameObject& root) {
		using L = LevelLayout;
		AddWall(root, {-L::StorageHalfWidth, 0.5F, L::StorageCenterZ}, {2.0F, 3.0F, L::StorageDepth});
		AddWall(root, {L::StorageHalfWidth, 0.5F, L::StorageCenterZ}, {2.0F, 3.0F, L::StorageDepth});
		AddWall(root, {0, 0.5F, L::StorageNearZ}, {L::StorageHalfWidth * 2.0F, 3.0F, 2.0F});
		AddWall(root, {0, 0.5F, L::StorageFarZ}, {L::StorageHalfWidth * 2.0F, 3.0F, 2.0F});
		root.AddComponent<GameLogic::EscapeAnimalStorage>();
	}};
}

engine::Template LevelTemplates::UFOController()
{
	return engine::Template{"UFOController", [](engine::GameObject& root) {
		// The saucer waits high above the far corner of the road, out of the player's way.
		root.transform().SetPosition(LevelLayout::SaucerHome);
		engine::GameObject& look = Visuals::SaucerLook::Build(root.transform(), SaucerBeamLength);
		auto& body = root.AddComponent<engine::Rigidbody>();
		auto& movement = root.AddComponent<GameLogic::PointsMovement>(SaucerSpeed, 0.0F, engine::Ref<engine::Rigidbody>(&body));

		// The animal hangs in the beam a little below the disc, its feet over the beam's end.
		engine::GameObject& pickPoint = root.runtime().CreateGameObject("PickPoint", &root.transform());
		pickPoint.transform().SetLocalPosition({0.0F, -SaucerBeamLength + 0.9F, 0.0F});
		engine::GameObject& sparkles = root.runtime().CreateGameObject("PickParticle", &root.transform());
		sparkles.transform().SetLocalPosition({0.0F, -SaucerBeamLength, 0.0F});
		engine::ParticleSettings glitter = engine::ParticleSettings::Sparkle(engine::Color::Hex(0x9FF3FF), 0.6F);
		glitter.loop = true;
		glitter.gravity = {0.0F, 2.5F, 0.0F};
		auto& particles = sparkles.AddComponent<engine::ParticleSystem>(glitter);

		GameLogic::UFOAnimalPicker::Settings picker;
		picker.pickPoint = &pickPoint.transform();
		picker.pickTime = 0.6F;
		picker.freeTime = 0.5F;
		picker.pickDelay = 0.25F;
		picker.pickParticle = &particles;
		picker.beam = Visuals::VisualParts::TryFindNode(look, Visuals::SaucerLook::BeamName);
		auto& animalPicker = root.AddComponent<GameLogic::UFOAnimalPicker>(picker);
		root.AddComponent<GameLogic::UFOController>(&movement, &animalPicker, LevelLayout::SaucerHome);
	}};
}

}
