#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Kestrane::GameLogic {

class AnimalClickHandler;
class AnimalCollisionHandler;
class BoxRemover;

/// An animal hidden in a box is shrunk and cannot be tapped until its box is removed.
class AnimalHider final : public engine::Component {
public:
	static constexpr float SCALE_IN_BOX = 0.7F;

	AnimalHider(engine::GameObject* model, AnimalCollisionHandler* collisionHandler, AnimalClickHandler* clickHandler);

	/// Called by the factory once the box exists (none when not hiding).
	void Init(bool isHiding, BoxRemover* box);
	bool GetRidOfBox();
	[[nodiscard]] bool IsHiding() const { return _isHiding; }
	void SetIsHiding(bool hiding) { _isHiding = hiding; }
	[[nodiscard]] BoxRemover* Box() const { return _box.Get(); }

private:
	engine::GameObject* _model;
	// Wired by the animal template like the other parts; the hider itself never needs it.
	[[maybe_unused]] AnimalCollisionHandler* _collisionHandler;
	AnimalClickHandler* _clickHandler;
	bool _isHiding = false;
	engine::Ref<BoxRemover> _box;
};

}
