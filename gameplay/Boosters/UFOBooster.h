#pragma once
#include "gameplay/Boosters/Interfaces/IBooster.h"

#include "engine/Event.h"

#include <vector>

namespace engine {
class DiContainer;
}

namespace Kestrane::GameLogic {

class AnimalFacade;
class IPlacer;
class IPuzzleZone;

/// Flying saucer: every zone animal that can be lifted starts to pulse and its next tap calls the saucer
/// for it (UFOController). No sound here; the saucer plays its own at the lift.
class UFOBooster final : public IBooster {
public:
	UFOBooster() = default;
	void Construct(IPuzzleZone& puzzleZone, IPlacer& placer);
	void InjectDependencies(engine::DiContainer& container);

	/// False with an empty zone, with no free place, or when no animal can be lifted; true without arming
	/// anyone when every zone animal is hidden in a box.
	bool Use() override;
	/// Every visible zone animal stops pulsing and taps act normally again; always true.
	bool Cancel() override;

	/// A zone animal the saucer may lift: not hidden, standing on its start point, with no place to walk to.
	[[nodiscard]] static bool CanBeChosen(const AnimalFacade& animal);

	engine::Event<> OnUsed;

private:
	[[nodiscard]] static bool IsHiding(const AnimalFacade& animal);

	IPuzzleZone* _puzzleZone = nullptr;
	IPlacer* _placer = nullptr;
};

}
