#pragma once
#include "gameplay/Data/AnimalSpawnData.h"
#include "gameplay/Data/BusSpawnData.h"
#include "gameplay/Data/ConveyerSpawnData.h"
#include "gameplay/Data/LittleHouseSpawnData.h"

#include <string>
#include <vector>

namespace Kestrane::Data {

/// One level as the designers made it. The lists keep their authored order: animals, houses and conveyors
/// are created in it, and the buses arrive in it.
class LevelData final {
public:
	/// The level opens with the "HARD LEVEL" message.
	bool IsHardLevel = false;
	/// The asset's name (its file name without the extension); shows up in the log.
	std::string name;
	/// Why this slot of the list cannot be played (empty for a good level); it keeps the indices after it.
	std::string brokenReason;

	[[nodiscard]] const std::vector<Data::AnimalSpawnData>& AnimalSpawnData() const { return _animalsSpawnData; }
	[[nodiscard]] const std::vector<Data::BusSpawnData>& BusSpawnData() const { return _busSpawnData; }
	[[nodiscard]] const std::vector<Data::LittleHouseSpawnData>& LittleHouseSpawnData() const
	{
		return _littleHouseSpawnData;
	}
	[[nodiscard]] const std::vector<Data::ConveyerSpawnData>& ConveyerSpawnData() const { return _conveyerSpawnData; }

	void SetAnimalSpawnData(std::vector<Data::AnimalSpawnData> records) { _animalsSpawnData = std::move(records); }
	void SetBusSpawnData(std::vector<Data::BusSpawnData> records) { _busSpawnData = std::move(records); }
	void SetLittleHouseSpawnData(std::vector<Data::LittleHouseSpawnData> records)
	{
		_littleHouseSpawnData = std::move(records);
	}
	void SetConveyerSpawnData(std::vector<Data::ConveyerSpawnData> records) { _conveyerSpawnData = std::move(records); }

private:
	std::vector<Data::AnimalSpawnData> _animalsSpawnData;
	std::vector<Data::BusSpawnData> _busSpawnData;
	std::vector<Data::LittleHouseSpawnData> _littleHouseSpawnData;
	std::vector<Data::ConveyerSpawnData> _conveyerSpawnData;
};

}
