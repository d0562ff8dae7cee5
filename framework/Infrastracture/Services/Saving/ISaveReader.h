#pragma once

namespace Kestrane::Infastructure::Services {

struct SaveData;

/// A participant that reads its part of the live saved-progress tree at load.
class ISaveReader {
public:
	virtual ~ISaveReader() = default;
	virtual void ReadSaveData(SaveData& saveData) = 0;
};

/// A participant that also copies its state into the tree at every save.
class ISaveReaderWriter : public ISaveReader {
public:
	virtual void WriteSaveData(SaveData& saveData) = 0;
};

}
