/*
 * Declares a component that holds handles to its objects and a connection to the level state;
 * injection has to supply the state changer before it can react.
 */
#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace Kestrane::GameLogic {

class ILevelStateChanger;

/// Switches on the celebration objects when the level is won.
class WinParticlesShow final : public engine::Component {
public:
	WinParticlesShow() = default;
	explicit WinParticlesShow(const std::vector<engine::GameObject*>& particles);

	void Construct(ILevelStateChanger& levelStateChanger);
	void InjectDependencies(engine::DiContainer& container) override;

private:
	void OnStateChanged();

	std::vector<engine::Ref<engine::GameObject>> particles;
	ILevelStateChanger* _levelStateChanger = nullptr;
	// Held as a member because its lifetime bounds the callback, which captures this.
	engine::Connection _stateChanged;
};

}
