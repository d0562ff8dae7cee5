#pragma once
#include <memory>

namespace Kestrane::Infastructure::Services {

struct SaveData;
class ISaveReader;
class ISaveReaderWriter;

/// Registration of the save participants, loading the live tree into them and storing it.
/// A participant that can be destroyed before the service (a scene component, a scene service) must
/// UnRegister itself first: the lists hold plain pointers (SaveRegistration does it on destruction).
/// Its implementation is an engine::Object, so a participant that may outlive it holds an
/// engine::Ref<ISaveLoadService>.
class ISaveLoadService {
public:
	virtual ~ISaveLoadService() = default;

	/// Writers copy their state into the live tree, then the tree is stored under "Progress".
	virtual void Save() = 0;
	/// The tree read from the store when the service was created; null on a fresh install, for the
	/// stored literal null, and for a stored text that could not be read.
	[[nodiscard]] virtual std::shared_ptr<SaveData> GetSavableData() = 0;
	/// Hands the live tree to every reader in registration order.
	virtual void Load() = 0;
	virtual void Register(ISaveReader* reader) = 0;
	/// Appends to the writers and to the readers.
	virtual void Register(ISaveReaderWriter* readerWriter) = 0;
	/// Removes the first occurrence; an absent one is ignored.
	virtual void UnRegister(ISaveReader* reader) = 0;
	virtual void UnRegister(ISaveReaderWriter* readerWriter) = 0;
};

}
