#include "gameplay/Box/BoxRemover.h"

#include "engine/Runtime.h"

namespace Kestrane::GameLogic {

void BoxRemover::Remove() { runtime().Destroy(gameObject()); }

}
