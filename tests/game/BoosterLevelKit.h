#pragma once
#include "tests/game/LevelPlayRig.h"

#include "gameplay/Animal/AnimalClickHandler.h"
#include "gameplay/Animal/Placing/IPlacer.h"
#include "gameplay/Animal/Placing/Place.h"
#include "gameplay/Boosters/Interfaces/IBooster.h"
#include "gameplay/IPuzzleZone.h"
#include "gameplay/UFO/IUFOController.h"

#include "gameplay/Animal/AnimalPlaceOccupant.h"

#include "engine/AudioSystem.h"
#include "engine/Physics.h"
#include "engine/Transform.h"

#include <algorithm>
#include <memory>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace BoosterPlay {

/// One animal record of a level file; `facingBack` turns it to walk out on the zone's near side.
inline std::string AnimalRecord(const char* kind, float x, float z, bool facingBack = false, bool hiding = false)
{
	return std::string(R"({"PlaceIdentifier": {"TextureIdentifier": "First", "TypeIdentifier": ")") + kind +
		R"("}, "Positon": {"x": )" + std::to_string(x) + R"(, "y": 0, "z": )" + std::to_string(z) +
		R"(}, "Quaternion": {"x": 0, "y": )" + (facingBack ? "1" : "0") + R"(, "z": 0, "w": )" + (facingBack ? "0" : "1") +
		R"(}, "IsHiding": )" + (hiding ? "true" : "false") + "}";
}

inline std::string BusRecord(const char* kind)
{
	return std::string(R"({"PlaceIdentifier": {"TextureIdentifier": "First", "TypeIdentifier": ")") + kind + R"("}})";
}

inline std::string LevelText(const std::vector<std::string>& animals, const std::vector<std::string>& buses)
{
	auto join = [](const std::vector<std::string>& items) {
		std::string joined;
		for (const std::string& item : items)
			joined += (joined.empty() ? "" : ",") + item;
		return joined;
	};
	return R"({"IsHardLevel": false, "_animalsSpawnData": [)" + join(animals) + R"(], "_busSpawnData": [)" + join(buses) +
		R"(], "_littleHouseSpawnData": [], "_conveyerSpawnData": []})";
}

/// A copy of the shipped assets whose level file `fileNumber` (1-based) holds `level`.
inline std::filesystem::path AssetsWithLevel(const BootTest::TempDataDir& dir, int fileNumber, const std::string& level)
{
	const std::filesystem::path assets = dir.path / "assets";
	if (!std::filesystem::exists(assets))
		std::filesystem::copy(FARM_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
	std::ofstream(assets / "levels" / ("Level_0" + std::to_string(fileNumber) + ".json")) << level;
	return assets;
}

/// Five pigs in the back row that walk straight to the places, and three cows facing the near side; the
/// cow bus comes first, so pigs that sit down stay on their places.
inline std::string PigsAndCowsLevel()
{
	std::vector<std::string> animals;
	for (int i = 0; i < 5; ++i)
		animals.push_back(AnimalRecord("Pig", -2.6F + 1.3F * static_cast<float>(i), 2.6F));
	animals.push_back(AnimalRecord("Pig", -2.6F, 0.0F, true));
	for (int i = 1; i < 4; ++i)
		animals.push_back(AnimalRecord("Cow", -2.6F + 1.3F * static_cast<float>(i), 0.0F, true));
	return LevelText(animals, {BusRecord("Cow"), BusRecord("Pig"), BusRecord("Pig")});
}

/// The level scene's services, looked up in its container.
struct Level {
	engine::DiContainer& scope;

	explicit Level(LevelPlay::Rig& game) : scope(*game.runtime->scenes().TryGetSceneContainer()) {}

	[[nodiscard]] std::vector<Kestrane::GameLogic::IBooster*> Boosters() const
	{
		return scope.ResolveAll<Kestrane::GameLogic::IBooster>();
	}
	[[nodiscard]] Kestrane::GameLogic::IPlacer& Placer() const { return scope.Resolve<Kestrane::GameLogic::IPlacer>(); }
	[[nodiscard]] Kestrane::GameLogic::IPuzzleZone& Zone() const { return scope.Resolve<Kestrane::GameLogic::IPuzzleZone>(); }
	[[nodiscard]] Kestrane::GameLogic::IUFOController& Saucer() const
	{
		return scope.Resolve<Kestrane::GameLogic::IUFOController>();
	}
};

inline int Requests(engine::Runtime& runtime, const std::string& key)
{
	const auto& requests = runtime.audio().requests();
	return static_cast<int>(std::count_if(
		requests.begin(), requests.end(), [&](const engine::AudioRequest& request) { return request.clipKey == key; }));
}

inline std::string Kind(const Kestrane::GameLogic::AnimalFacade& animal)
{
	return animal.PlaceIdentifierHolder() != nullptr ? animal.PlaceIdentifierHolder()->PlaceIdentifier().ToString() : "?";
}

// The pigs of the back row, left to right.
inline std::vector<Kestrane::GameLogic::AnimalFacade*> BackRowPigs(LevelPlay::Rig& game)
{
	std::vector<Kestrane::GameLogic::AnimalFacade*> pigs;
	for (Kestrane::GameLogic::AnimalFacade* animal : game.Animals())
		if (Kind(*animal) == "Pig_First" && animal->transform().position().z > 1.0F)
			pigs.push_back(animal);
	std::sort(pigs.begin(), pigs.end(),
		[](const Kestrane::GameLogic::AnimalFacade* a, const Kestrane::GameLogic::AnimalFacade* b) { return a->transform().position().x < b->transform().position().x; });
	return pigs;
}

// Boots the pigs-and-cows level and waits for the curtain to be gone.
struct PigsAndCows {
	BootTest::TempDataDir dir;
	std::unique_ptr<LevelPlay::Rig> game;

	PigsAndCows()
	{
		Kestrane::Content::GameContentOptions content;
		content.assetsDir = AssetsWithLevel(dir, 1, PigsAndCowsLevel()).string();
		game = std::make_unique<LevelPlay::Rig>(dir, content);
		EXPECT_TRUE(game->RunUntilLevel(9));
		game->runtime->RunFor(3.0F);
	}

	[[nodiscard]] Level level() const { return Level(*game); }

	// Taps the pigs and waits until each of them stands on its place.
	void Seat(const std::vector<Kestrane::GameLogic::AnimalFacade*>& pigs)
	{
		for (Kestrane::GameLogic::AnimalFacade* pig : pigs)
			ASSERT_TRUE(game->Tap(pig->gameObject().name()));
		ASSERT_TRUE(game->runtime->RunUntil(
			[&] {
				return std::all_of(pigs.begin(), pigs.end(), [](Kestrane::GameLogic::AnimalFacade* pig) {
					Kestrane::GameLogic::Place* place = pig->PlaceOccupant()->place();
					return place != nullptr && place->PlaceState() == Kestrane::GameLogic::PlaceState::OccupiedReady;
				});
			},
			60 * 20));
	}
};

inline std::string LayerName(const engine::GameObject& object)
{
	return object.runtime().physics().LayerToName(object.layer());
}

}
