#pragma once
#include "framework/Popup/Popup.h"

#include "engine/Ref.h"

namespace engine {
class Text;
}
namespace Kestrane::Infastructure {
class IHeartRegenService;
}

namespace Kestrane::GameLogic {

/// Shown when the player has no heart left: the time to the next heart and two refill offers
/// (a rewarded advertisement and coins), each a RefillButton that closes this popup.
class OutOfLivesPopup final : public Infastructure::Popup {
public:
	OutOfLivesPopup() = default;
	explicit OutOfLivesPopup(engine::Text* timer);

	void Construct(Infastructure::IHeartRegenService& heartRegenService);
	void InjectDependencies(engine::DiContainer& container) override;

protected:
	void Update() override;

private:
	engine::Ref<engine::Text> timerText;
	Infastructure::IHeartRegenService* _heartRegenService = nullptr;
};

}
