#pragma once

namespace Kestrane::GameLogic {

/// One booster of the level. The level binds three, in the order return to start, extra place, flying
/// saucer; the position in that list is the booster index the bar, the saved stock and the records use.
class IBooster {
public:
	virtual ~IBooster() = default;
	/// True when the booster took effect, so that one is spent.
	virtual bool Use() = 0;
	virtual bool Cancel() = 0;
};

}
