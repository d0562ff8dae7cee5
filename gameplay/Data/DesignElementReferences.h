#pragma once
#include "engine/Catalogue.h"

namespace Kestrane::Data {

/// The catalogue templates of the level's design elements.
struct DesignElementReferences {
	/// The box that hides an animal.
	engine::AssetReference BoxAssetReference{"Box"};
	engine::AssetReference LittleHouseAssetReference{"LittleHouse"};
	engine::AssetReference ConveyerAssetReference{"Conveyor"};
};

}
