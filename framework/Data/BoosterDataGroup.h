#pragma once
#include "framework/Data/BoosterData.h"
#include "framework/SpreadsheetSync/Data/TypedDataAssetGroup.h"

namespace Kestrane {

/// The three boosters in booster-index order: return to start, extra place, flying saucer.
class BoosterDataGroup final : public SpreadsheetSync::Data::TypedDataAssetGroup<BoosterData> {};

}
