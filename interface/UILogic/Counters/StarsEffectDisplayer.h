/*
 * Declares a scene component behind IStarsDisplayer, so callers can ask for flights and listen for
 * their end without knowing of pools, sounds or tweens. Timing, easing and the starting object
 * come from Settings at construction, while the pool and audio arrive later through injection.
 * Flights run over time, so their end is told by the event and not by the call returning.
 */
#pragma once
#include "interface/UILogic/Counters/IStarsDisplayer.h"

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/tween/Ease.h"

namespace engine {
class GameObject;
}
namespace Kestrane::Audio {
class AudioService;
}
namespace Kestrane::Infastructure {
class IEffectPool;
}

namespace Kestrane::GameLogic {

/// Flies pooled star effects one after another, easing each axis on its own, and tells when a
/// flight is over, a little after the last star has landed.
class StarsEffectDisplayer final : public engine::Component, public IStarsDisplayer {
public:
	static constexpr float WAIT_TO_FINISH_STAR_ANIMATION = 0.9F;

	struct Settings {
		float moveTime = 0.6F;
		engine::GameObject* centerObject = nullptr;
		// At half the time InQuad has covered a quarter of the way and OutQuad three quarters, so
		// the path bends instead of running straight.
		engine::Ease x = engine::Ease::InQuad;
		engine::Ease y = engine::Ease::OutQuad;
		engine::Ease z = engine::Ease::Linear;
	};

	StarsEffectDisplayer() = default;
	explicit StarsEffectDisplayer(const Settings& settings);

	void Constrcut(Infastructure::IEffectPool& effectPool, Audio::AudioService& audioService);
	void InjectDependencies(engine::DiContainer& container) override;

	[[nodiscard]] engine::Event<>& OnFinished() override { return _onFinished; }
	void AddToCounter(int count, const engine::Vector3& counter) override;
	void GetFromCounter(int count, const engine::Vector3& to, const engine::Vector3& counter) override;

private:
	void MoveStars(int count, const engine::Vector3& start, const engine::Vector3& end);
	engine::Routine WaitAndFinish();

	// These defaults repeat those of Settings; change both together, or a default-built component
	// will fly differently from one given plain Settings.
	float moveTime = 0.6F;
	engine::Ref<engine::GameObject> centerObject;
	engine::Ease x = engine::Ease::InQuad;
	engine::Ease y = engine::Ease::OutQuad;
	engine::Ease z = engine::Ease::Linear;
	Infastructure::IEffectPool* _effectPool = nullptr;
	Audio::AudioService* _audioService = nullptr;
	engine::Event<> _onFinished;
};

}
