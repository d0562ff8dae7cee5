#include "content/Templates/LevelTemplates.h"

#include "content/Scenes/LevelLayout.h"
#include "content/Visuals/SaucerLook.h"
#include "content/Visuals/VisualParts.h"
#include "gameplay/EscapeAnimalStorage.h"
#include "gameplay/UFO/UFOController.h"

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/physics/BoxCollider.h"

namespace Kestrane::Content {

namespace {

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
		engine::GameObject& home = Visuals::VisualParts::AddNode(root.transform(), "Home", LevelLayout::SaucerHome);
		Visuals::SaucerLook::Build(home.transform());
		root.AddComponent<GameLogic::UFOController>();
	}};
}

}
