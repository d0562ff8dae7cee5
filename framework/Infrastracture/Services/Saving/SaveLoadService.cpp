/*
 * Carries progress between the live tree, the registered participants and the stored value. Save
 * lets the writers update the live tree and then stores it; Load hands that same tree to the
 * readers and reads nothing from storage. Constrcut has to run before Save, Load or
 * GetSavableData, because it sets the pointers they use. Participants are held as plain pointers,
 * so each must unregister before it is destroyed.
 */
#include "framework/Infrastracture/Services/Saving/SaveLoadService.h"

#include "framework/Infrastracture/Services/Saving/IPersistancePlayerDataService.h"
#include "framework/Infrastracture/Services/Saving/ISaveReader.h"

#include "engine/DiContainer.h"
#include "engine/Log.h"

#include <algorithm>

namespace Kestrane::Infastructure::Services {

namespace {

template <class T>
void RemoveFirst(std::vector<T*>& list, T* item)
{
	const auto it = std::find(list.begin(), list.end(), item);
	if (it != list.end())
		list.erase(it);
}

}

void SaveLoadService::Constrcut(IPersistancePlayerDataService& persistancePlayerDataService,
	engine::PreferenceStore& preferences, engine::Clock& clock)
{
	_persistancePlayerDataService = &persistancePlayerDataService;
	_savableValue = std::make_unique<HCKestraneCore::SavableValue<std::shared_ptr<SaveData>>>(
		preferences, clock, PROGRESS, nullptr);
}

void SaveLoadService::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &SaveLoadService::Constrcut);
}

void SaveLoadService::Save()
{
	const std::shared_ptr<SaveData>& live = _persistancePlayerDataService->SaveData();
	// Before the start-up has set the live tree there is nothing to save, and storing null would
	// wipe the progress of the previous run.
	if (!live) {
		engine::Log::Warning("Nothing to save yet: the progress has not been loaded");
		return;
	}
	// The writers have to finish before SetValue, or the stored value would miss their latest
	// state.
	for (ISaveReaderWriter* writer : _writers)
		writer->WriteSaveData(*live);
	_savableValue->SetValue(live);
	engine::Log::Info("Data Saved");
}

std::shared_ptr<SaveData> SaveLoadService::GetSavableData() { return _savableValue->Value(); }

void SaveLoadService::Load()
{
	const std::shared_ptr<SaveData>& live = _persistancePlayerDataService->SaveData();
	if (live)
		for (ISaveReader* reader : _readers)
			reader->ReadSaveData(*live);
	engine::Log::Info("Data Loaded");
}

void SaveLoadService::Register(ISaveReader* reader) { _readers.push_back(reader); }

void SaveLoadService::Register(ISaveReaderWriter* readerWriter)
{
	// A writer is also a reader, so it sits in both lists and has to leave both.
	_writers.push_back(readerWriter);
	_readers.push_back(readerWriter);
}

void SaveLoadService::UnRegister(ISaveReader* reader) { RemoveFirst(_readers, reader); }

void SaveLoadService::UnRegister(ISaveReaderWriter* readerWriter)
{
	RemoveFirst(_writers, readerWriter);
	// The cast makes both arguments agree on the template type; without it the deduction fails.
	RemoveFirst(_readers, static_cast<ISaveReader*>(readerWriter));
}

}
