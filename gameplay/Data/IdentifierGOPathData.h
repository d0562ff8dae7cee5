#pragma once
#include "gameplay/PlaceIdentifier/PlaceIdentifier.h"

#include "engine/Catalogue.h"

namespace Kestrane::Data {

/// One row of a template table: the catalogue template that serves an identity.
struct IdentifierGOPathData {
	GameLogic::PlaceIdentifier PlaceIdentifier;
	engine::AssetReference assetReference;
};

}
