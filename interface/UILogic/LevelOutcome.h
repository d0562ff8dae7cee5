#pragma once

namespace Kestrane::GameLogic {

/// The one outcome of a level: the first of a win, a loss or a give-up takes it, and every later one
/// finds it taken, so a level pays, costs a heart or reports at most once. One per level scene.
class LevelOutcome final {
public:
	/// True for the first caller only.
	[[nodiscard]] bool TryTake()
	{
		if (_taken)
			return false;
		_taken = true;
		return true;
	}
	[[nodiscard]] bool taken() const { return _taken; }

private:
	bool _taken = false;
};

}
