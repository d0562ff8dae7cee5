#pragma once

namespace Kestrane::GameLogic {

/// Marker of the lose test.
class ILoseCondition {
public:
	virtual ~ILoseCondition() = default;
};

}
