#pragma once
#include "engine/Math.h"

namespace Kestrane::Content {

/// Where the level's parts stand, in world units: the zone around the origin's rows of animals, the path
/// looping round it, the row of places above the path's far side, and the road beyond with the buses.
struct LevelLayout {
	// The puzzle zone holds the level files' start points (x -2.6..2.6, z -0.5..3.2).
	static constexpr float ZoneCenterZ = 1.3F;
	static constexpr float ZoneHalfWidth = 3.2F;
	static constexpr float ZoneHalfDepth = 2.2F;
	// The path: a rounded rectangle round the zone.
	static constexpr float PathHalfWidth = 4.1F;
	static constexpr float PathNearZ = -1.7F;
	static constexpr float PathFarZ = 4.6F;
	static constexpr float PathCorner = 1.2F;
	// The waiting places.
	static constexpr int OpenPlaces = 5;
	static constexpr int LockedPlaces = 3;
	static constexpr float PlaceSpacing = 1.0F;
	static constexpr float PlacesZ = 5.7F;
	// The road and the bus stops.
	static constexpr float RoadZ = 8.0F;
	static constexpr float BusSpawnX = -14.0F;
	static constexpr float BusWaitX = -3.6F;
	static constexpr float BusBoardX = 0.4F;
	static constexpr float BusLeaveX = 14.0F;
	// The escape storage frame, outside everything above.
	static constexpr float StorageHalfWidth = 9.0F;
	static constexpr float StorageCenterZ = 4.0F;
	static constexpr float StorageDepth = 26.0F;
	static constexpr float StorageNearZ = -6.5F;
	static constexpr float StorageFarZ = 12.5F;
	inline static const engine::Vector3 SaucerHome{-7.0F, 6.0F, 11.0F};

	[[nodiscard]] static float PlaceX(int index)
	{
		return (static_cast<float>(index) - static_cast<float>(OpenPlaces + LockedPlaces - 1) * 0.5F) * PlaceSpacing;
	}
};

}
