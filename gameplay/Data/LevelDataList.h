#pragma once
#include "gameplay/Data/LevelData.h"

#include <memory>
#include <vector>

namespace Kestrane::Data {

/// Every level of the game: the initial ones, played once from level index 0, then the loop levels,
/// repeated in order without end.
class LevelDataList final {
public:
	using Levels = std::vector<std::shared_ptr<const LevelData>>;

	LevelDataList() = default;
	LevelDataList(Levels initLevels, Levels loopLevels);

	[[nodiscard]] const Levels& InitLevels() const { return _initLevels; }
	[[nodiscard]] const Levels& LoopLevels() const { return _loopLevels; }

	/// The level for a 0-based level index: the initial level at the index, past them the loop levels in
	/// turn. With no loop levels the initial ones repeat (a warning says so); a negative index is taken as 0
	/// (an error says so). Null, with an error, only when the list holds no level at all.
	/// A slot marked broken (a level that could not be read) gives the nearest good level before it, with
	/// the error logged again.
	[[nodiscard]] std::shared_ptr<const LevelData> GetLevel(int index) const;

private:
	[[nodiscard]] std::shared_ptr<const LevelData> Slot(int index) const;
	[[nodiscard]] std::shared_ptr<const LevelData> SlotQuiet(int index) const;

	Levels _initLevels;
	Levels _loopLevels;
};

}
