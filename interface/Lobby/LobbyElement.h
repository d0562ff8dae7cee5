#pragma once
#include "engine/Event.h"
#include "engine/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Animator;
class ClipPlayer;
class MeshRenderer;
class Runtime;
}
namespace Kestrane::Infastructure {
class BetterTimer;
}

namespace Kestrane::GameLogic {

/// One building piece of the lobby: its meshes and the animation that shows it being built.
/// The animator is the build animation when there is one, otherwise the clip player.
class LobbyElement final {
public:
	LobbyElement(engine::Animator* animator, engine::ClipPlayer* director, float duration,
		std::vector<engine::MeshRenderer*> renderers);
	~LobbyElement();
	LobbyElement(const LobbyElement&) = delete;
	LobbyElement& operator=(const LobbyElement&) = delete;

	void Deactivate();
	void Activate(engine::Runtime& runtime, bool withAnimation);
	void Tick();

	[[nodiscard]] bool IsShown() const;
	[[nodiscard]] bool IsAnimationOn() const;

	engine::Event<LobbyElement&> OnOpened;

private:
	void SetAnimation(bool on);
	void OnTimerCompleted();

	engine::Ref<engine::Animator> _animator;
	engine::Ref<engine::ClipPlayer> _director;
	float _duration = 0.0F;
	std::vector<engine::Ref<engine::MeshRenderer>> _renderers;
	std::unique_ptr<Infastructure::BetterTimer> _betterTimer;
};

}
