/*
 * Keeps the index of the level to play and registers itself with the save service, through which
 * the index is read from and written to the save data.
 */
#include "framework/Infrastracture/LevelIndexChanger.h"

#include "framework/Infrastracture/Services/Saving/SaveData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Kestrane::Infastructure {

void LevelIndexChanger::Construct(Services::ISaveLoadService& saveLoadService)
{
	_registration.Register(saveLoadService, static_cast<Services::ISaveReaderWriter*>(this));
}

int LevelIndexChanger::UpdateLevel(int value)
{
	// Added in 64 bits, as an int sum could overflow before the clamp. From level 0 a step of -1
	// gives -1, held at 0.
	const std::int64_t next = static_cast<std::int64_t>(_level) + value;
	_level = static_cast<int>(std::clamp<std::int64_t>(next, 0, std::numeric_limits<int>::max()));
	return _level;
}

void LevelIndexChanger::ReadSaveData(Services::SaveData& saveData) { _level = std::max(0, saveData.Level); }

void LevelIndexChanger::WriteSaveData(Services::SaveData& saveData) { saveData.Level = _level; }

}
