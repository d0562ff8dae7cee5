#pragma once
#include "framework/Data/Quest/QuestData.h"
#include "framework/SpreadsheetSync/Data/TypedDataAssetGroup.h"

namespace Kestrane::Data::Quest {

/// The quests in quest-index order; the index also picks the lobby piece a quest builds.
class QuestGroupData final : public SpreadsheetSync::Data::TypedDataAssetGroup<QuestData> {};

}
