#pragma once

namespace Kestrane::GameLogic {

/// Marker of the win test.
class IWinCondition {
public:
	virtual ~IWinCondition() = default;
};

}
