#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/tween/TweenHandle.h"

#include <vector>

namespace engine {
class Slider;
}

namespace Kestrane::GameLogic {

class AnimalFacade;
class BusAnimalPlacer;
class BusFacade;
class IGameFactory;
class IPuzzleZone;

/// Promotional material: a bar that fills by `step` for each animal seated in a bus and empties by
/// `step` for each run into a moving animal, kept in 0 to 200, easing to its target in 0.35 s.
class BrainProgressBar final : public engine::Component {
public:
	static constexpr float MinValue = 0.0F;
	static constexpr float MaxValue = 200.0F;
	static constexpr float TweenSeconds = 0.35F;

	BrainProgressBar() = default;
	BrainProgressBar(engine::Slider* slider, float step, float target = 0.0F);

	void Construct(IGameFactory& gameFactory, IPuzzleZone& puzzleZone);
	void InjectDependencies(engine::DiContainer& container) override;

	[[nodiscard]] float target() const { return _target; }

private:
	void OnAnimalCreated(AnimalFacade& animal);
	void OnBusCreated(BusFacade& bus);
	void OnAnimalPlaced(BusAnimalPlacer& placer);
	void OnAnimalCollided(AnimalFacade& other);
	void MoveTo(float target);

	engine::Ref<engine::Slider> slider;
	float step = 10.0F;
	float _target = 0.0F;
	engine::TweenHandle _tween;
	// Kept for the life of the scene; they end with this bar or with what they listen to.
	std::vector<engine::Connection> _connections;
};

}
