/*
 * Maps an ever-growing level index onto a finite set of levels and steps around slots marked as
 * broken. GetLevel asks Slot, which logs odd indices, and searches the neighbours through
 * SlotQuiet, which applies the same mapping without logging.
 */
#include "gameplay/Data/LevelDataList.h"

#include "engine/Log.h"

#include <string>
#include <utility>

namespace Kestrane::Data {

LevelDataList::LevelDataList(Levels initLevels, Levels loopLevels)
	: _initLevels(std::move(initLevels)), _loopLevels(std::move(loopLevels))
{
}

std::shared_ptr<const LevelData> LevelDataList::Slot(int index) const
{
	if (index < 0) {
		engine::Log::Error("Level index " + std::to_string(index) + " is below 0; the first level is given");
		index = 0;
	}
	const auto initCount = static_cast<long long>(_initLevels.size());
	if (index < initCount)
		return _initLevels[static_cast<std::size_t>(index)];
	// Past the initial levels the loop repeats; without a loop the player would be left with no level to
	// play, so the initial levels come round again instead.
	const Levels* loop = &_loopLevels;
	// With 3 initial and 2 loop levels, index 6 gives past 3, and 3 % 2 picks the second loop
	// level.
	long long past = index - initCount;
	if (_loopLevels.empty()) {
		if (_initLevels.empty()) {
			engine::Log::Error("The level list holds no level; level index " + std::to_string(index) + " has none");
			return nullptr;
		}
		engine::Log::Warning("The level list has no loop levels; level index " + std::to_string(index) +
			" repeats the initial levels");
		loop = &_initLevels;
		// The initial levels now act as the loop, so the count starts from 0 again: index 3 of 3
		// levels gives the first.
		past = index;
	}
	const auto loopCount = static_cast<long long>(loop->size());
	return (*loop)[static_cast<std::size_t>(past % loopCount)];
}

std::shared_ptr<const LevelData> LevelDataList::GetLevel(int index) const
{
	std::shared_ptr<const LevelData> level = Slot(index);
	if (level == nullptr || level->brokenReason.empty())
		return level;
	// A broken slot plays the nearest good level before it (after it when none comes before).
	engine::Log::Error(level->brokenReason + "; level index " + std::to_string(index) +
		" plays the nearest good level before it");
	// Limits the search to one list's length of steps each way, so it ends even when every slot is
	// broken. A broken index 2 tries 1, then 0, then 3 and on.
	const int total = static_cast<int>(_initLevels.size() + _loopLevels.size());
	for (int candidate = index - 1; candidate >= 0 && candidate >= index - total; --candidate)
		if (auto other = SlotQuiet(candidate); other != nullptr && other->brokenReason.empty())
			return other;
	for (int candidate = index + 1; candidate <= index + total; ++candidate)
		if (auto other = SlotQuiet(candidate); other != nullptr && other->brokenReason.empty())
			return other;
	engine::Log::Error("The level list holds no good level to play instead");
	return nullptr;
}

// Must map indices exactly as Slot does, or a replacement would come from another position. The
// index has to be 0 or more.
std::shared_ptr<const LevelData> LevelDataList::SlotQuiet(int index) const
{
	const auto initCount = static_cast<long long>(_initLevels.size());
	if (index < initCount)
		return _initLevels[static_cast<std::size_t>(index)];
	const Levels& loop = _loopLevels.empty() ? _initLevels : _loopLevels;
	if (loop.empty())
		return nullptr;
	const long long past = _loopLevels.empty() ? index : index - initCount;
	return loop[static_cast<std::size_t>(past % static_cast<long long>(loop.size()))];
}

}
