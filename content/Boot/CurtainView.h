#pragma once
#include <memory>

namespace engine {
class Runtime;
}
namespace Kestrane::Infastructure {
class LoadingCurtain;
class LoadingCurtainDisplayData;
}

namespace Kestrane::Content {

/// Sort order of the curtain's canvas: above everything the game shows, popups and ads included.
inline constexpr int CurtainSortOrder = 1000;

/// The persistent curtain object: a canvas over everything with the game look (a fill bar) and the
/// transition look (picture, tip and "Loading..." label), both off until shown.
Infastructure::LoadingCurtain& CreateLoadingCurtain(
	engine::Runtime& runtime, std::shared_ptr<const Infastructure::LoadingCurtainDisplayData> data);

}
