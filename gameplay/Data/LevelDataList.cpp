#include "gameplay/Data/LevelDataList.h"

#include "engine/Log.h"

#include <string>
#include <utility>

namespace Kestrane::Data {

LevelDataList::LevelDataList(Levels initLevels, Levels loopLevels)
	: _initLevels(std::move(initLevels)), _loopLevels(std::move(loopLevels))
{
}

std::shared_ptr<const LevelData> LevelDataList::GetLevel(int index) const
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
	long long past = index - initCount;
	if (_loopLevels.empty()) {
		if (_initLevels.empty()) {
			engine::Log::Error("The level list holds no level; level index " + std::to_string(index) + " has none");
			return nullptr;
		}
		engine::Log::Warning("The level list has no loop levels; level index " + std::to_string(index) +
			" repeats the initial levels");
		loop = &_initLevels;
		past = index;
	}
	const auto loopCount = static_cast<long long>(loop->size());
	return (*loop)[static_cast<std::size_t>(past % loopCount)];
}

}
