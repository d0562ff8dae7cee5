/*
 * Holds the level index; both single steps go through UpdateLevel and so share its limits.
 */
#pragma once
#include "framework/Infrastracture/ILevelIndexChanger.h"
#include "framework/Infrastracture/Services/Saving/SaveRegistration.h"

#include "engine/DiContainer.h"

namespace Kestrane::Infastructure {

class LevelIndexChanger final : public ILevelIndexChanger {
public:
	// Until the container has called this, the index is 0 and takes no part in saving.
	void Construct(Services::ISaveLoadService& saveLoadService);
	void InjectDependencies(engine::DiContainer& container) { container.Invoke(this, &LevelIndexChanger::Construct); }

	[[nodiscard]] int Level() const override { return _level; }
	int SetNextLevel() override { return UpdateLevel(1); }
	// At level 0 this returns 0 again.
	int SetPreviousLevel() override { return UpdateLevel(-1); }
	/// Moves by value, clamped at 0 (and at the largest index instead of wrapping).
	int UpdateLevel(int value) override;
	void ReadSaveData(Services::SaveData& saveData) override;
	void WriteSaveData(Services::SaveData& saveData) override;

private:
	int _level = 0;
	// A member, so that it lives exactly as long as the object it registers.
	Services::SaveRegistration _registration;
};

}
