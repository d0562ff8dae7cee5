#pragma once

namespace Kestrane::Infastructure::Services {
class IPersistancePlayerDataService;
struct TutorialData;
}

namespace Kestrane::GameLogic {

/// Whether a tutorial shows now: only the first time, per player. The flag `shown` is set in the live saved
/// tree as soon as it answers yes, so a scene left halfway does not show it again once the progress is
/// saved. No loaded progress means no tutorial.
[[nodiscard]] bool TakeTutorialShowing(Infastructure::Services::IPersistancePlayerDataService& playerData,
	bool Infastructure::Services::TutorialData::*shown);

}
