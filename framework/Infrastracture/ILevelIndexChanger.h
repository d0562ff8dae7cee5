#pragma once
#include "framework/Infrastracture/Services/Saving/ISaveReader.h"

namespace Kestrane::Infastructure {

/// The 0-based index of the level to play (the level number shown is Level + 1); never below 0.
class ILevelIndexChanger : public Services::ISaveReaderWriter {
public:
	[[nodiscard]] virtual int Level() const = 0;
	virtual int SetNextLevel() = 0;
	virtual int SetPreviousLevel() = 0;
	virtual int UpdateLevel(int value) = 0;
};

}
