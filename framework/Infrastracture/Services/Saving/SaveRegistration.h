#pragma once
#include "framework/Infrastracture/Services/Saving/ISaveLoadService.h"

#include "engine/Ref.h"

namespace Kestrane::Infastructure::Services {

class ISaveReader;
class ISaveReaderWriter;

/// One registration with the save/load service that ends by itself: Release (or destruction) unregisters,
/// and does nothing when the service is already gone. Keep it as the last member of the participant so it
/// is released before the rest of the participant is torn down.
class SaveRegistration final {
public:
	SaveRegistration() = default;
	SaveRegistration(const SaveRegistration&) = delete;
	SaveRegistration& operator=(const SaveRegistration&) = delete;
	~SaveRegistration() { Release(); }

	void Register(ISaveLoadService& service, ISaveReader* reader);
	void Register(ISaveLoadService& service, ISaveReaderWriter* readerWriter);
	void Release();
	[[nodiscard]] bool registered() const { return _service.Alive() && (_reader != nullptr || _writer != nullptr); }

private:
	engine::Ref<ISaveLoadService> _service;
	ISaveReader* _reader = nullptr;
	ISaveReaderWriter* _writer = nullptr;
};

}
