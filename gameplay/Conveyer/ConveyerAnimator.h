#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class MeshRenderer;
}

namespace Kestrane::GameLogic {

/// Scrolls the belt's "_DetailMap" texture while the belt runs. The offset wraps at one texture repeat, so
/// it never grows large enough to lose precision.
class ConveyerAnimator final : public engine::Component {
public:
	ConveyerAnimator(engine::MeshRenderer* render, float speed);

	void Run() { _isRunning = true; }
	void Stop() { _isRunning = false; }
	[[nodiscard]] bool isRunning() const { return _isRunning; }
	[[nodiscard]] float offset() const { return _offset; }

protected:
	void Update() override;

private:
	engine::Ref<engine::MeshRenderer> _render;
	float _speed;
	bool _isRunning = true;
	float _offset = 0.0F;
};

}
