#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/tween/SequenceHandle.h"

#include <functional>

namespace engine {
class Transform;
}

namespace Kestrane::GameLogic {

/// The house's two doors: they swing out to +-135 degrees about their hinges and back, each way over
/// animationTime. An opening killed by a closing never reports OnOpened, so no animal comes out of it.
class LittleHouseAnimator final : public engine::Component {
public:
	static constexpr float OPEN_ANGEL = 135.0F;
	static constexpr float CLOSE_ANGEL = 0.0F;

	LittleHouseAnimator(engine::Transform* door1, engine::Transform* door2, float animationTime);

	void Open();
	void Close();
	engine::SequenceHandle ChangeDoorAngel(float angel, std::function<void()> action);
	[[nodiscard]] float animationTime() const { return _animationTime; }

	engine::Event<> OnOpened;
	engine::Event<> OnClosed;

private:
	// Children of the house: they live and die with it.
	engine::Transform* _door1;
	engine::Transform* _door2;
	float _animationTime;
	engine::SequenceHandle _open;
	engine::SequenceHandle _close;
};

}
