#pragma once
// The one stand-in for the save service in tests. It keeps the interface's contract: a reader-writer is
// registered as both a writer and a reader, removal takes the first occurrence, Load hands the tree to the
// readers in registration order, Save lets the writers copy into it. It stores nothing; `saves` counts.
#include "framework/Infrastracture/Services/Saving/ISaveLoadService.h"
#include "framework/Infrastracture/Services/Saving/ISaveReader.h"
#include "framework/Infrastracture/Services/Saving/SaveData.h"

#include "engine/Ref.h"

#include <algorithm>
#include <memory>
#include <vector>

class FakeSaveLoadService final : public Kestrane::Infastructure::Services::ISaveLoadService, public engine::Object {
public:
	using SaveData = Kestrane::Infastructure::Services::SaveData;
	using ISaveReader = Kestrane::Infastructure::Services::ISaveReader;
	using ISaveReaderWriter = Kestrane::Infastructure::Services::ISaveReaderWriter;

	FakeSaveLoadService()
	{
		tree->SettingsData = std::make_shared<Kestrane::Infastructure::Services::SettingsData>();
		tree->AnalyticsData = std::make_shared<Kestrane::Infastructure::Services::AnalyticsData>();
	}

	void Save() override
	{
		++saves;
		for (ISaveReaderWriter* writer : writers)
			writer->WriteSaveData(*tree);
	}
	std::shared_ptr<SaveData> GetSavableData() override { return tree; }
	void Load() override
	{
		for (ISaveReader* reader : readers)
			reader->ReadSaveData(*tree);
	}
	void Register(ISaveReader* reader) override { readers.push_back(reader); }
	void Register(ISaveReaderWriter* readerWriter) override
	{
		writers.push_back(readerWriter);
		readers.push_back(readerWriter);
	}
	void UnRegister(ISaveReader* reader) override { EraseFirst(readers, reader); }
	void UnRegister(ISaveReaderWriter* readerWriter) override
	{
		EraseFirst(writers, readerWriter);
		EraseFirst(readers, static_cast<ISaveReader*>(readerWriter));
	}

	std::shared_ptr<SaveData> tree = std::make_shared<SaveData>();
	std::vector<ISaveReader*> readers;
	std::vector<ISaveReaderWriter*> writers;
	int saves = 0;

private:
	template <class T>
	static void EraseFirst(std::vector<T*>& list, T* item)
	{
		if (auto found = std::find(list.begin(), list.end(), item); found != list.end())
			list.erase(found);
	}
};
