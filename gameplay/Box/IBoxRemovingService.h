#pragma once

namespace Kestrane::GameLogic {

/// The level service that frees hidden animals; it has no operations of its own.
class IBoxRemovingService {
public:
	virtual ~IBoxRemovingService() = default;
};

}
