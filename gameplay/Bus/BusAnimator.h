#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

#include <string_view>

namespace engine {
class Animator;
}

namespace Kestrane::GameLogic {

/// The bus body's driving and door animations; the door clips report their end through animation events.
class BusAnimator final : public engine::Component {
public:
	explicit BusAnimator(engine::Animator* animator);

	void SetIsMoving(bool isMoving);
	void SetIsOpened(bool isOpened);
	void PlayStart();
	void PlayStop();
	void InvokeAnimationEventOnDoorOpened() { OnDoorOpened.Raise(); }
	void InvokeAnimationEventOnDoorClosed() { OnDoorClosed.Raise(); }
	bool ReceiveAnimationEvent(std::string_view method) override;

	engine::Event<> OnDoorOpened;
	engine::Event<> OnDoorClosed;

private:
	engine::Ref<engine::Animator> _animator;
	int _isMovingHash;
	int _isOpenedHash;
	int _startHash;
	int _stopHash;
};

}
