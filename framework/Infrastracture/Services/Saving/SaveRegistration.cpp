/*
 * Ties one participant to the save/load service and undoes that on release. Registering again ends
 * the earlier registration first, so at most one is held.
 */
#include "framework/Infrastracture/Services/Saving/SaveRegistration.h"

#include "framework/Infrastracture/Services/Saving/ISaveReader.h"

namespace Kestrane::Infastructure::Services {

void SaveRegistration::Register(ISaveLoadService& service, ISaveReader* reader)
{
	Release();
	_service = &service;
	_reader = reader;
	service.Register(reader);
}

void SaveRegistration::Register(ISaveLoadService& service, ISaveReaderWriter* readerWriter)
{
	Release();
	_service = &service;
	_writer = readerWriter;
	service.Register(readerWriter);
}

void SaveRegistration::Release()
{
	if (ISaveLoadService* service = _service.Get()) {
		// At most one of the two pointers is set, and it selects the matching overload.
		if (_writer != nullptr)
			service->UnRegister(_writer);
		else if (_reader != nullptr)
			service->UnRegister(_reader);
	}
	_service.Reset();
	_reader = nullptr;
	_writer = nullptr;
}

}
