#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class DiContainer;
class GameObject;
class ParticleSystem;
class Transform;
}

namespace Kestrane::Audio {
class AudioService;
}

namespace Kestrane::GameLogic {

class AnimalFacade;
class Place;

/// The saucer's beam: lifts an animal out of the zone under the saucer and sets it down on a place.
/// The animal rides as a child of this object between the two.
class UFOAnimalPicker final : public engine::Component {
public:
	/// The values the saucer's template gives (content/Templates/LevelTemplates.cpp): the lift's height mark,
	/// the lift and set-down times in seconds, the wait before the lift, the pick particles and the beam shown
	/// while an animal hangs in it (both optional).
	struct Settings {
		engine::Transform* pickPoint = nullptr;
		float pickTime = 0.6F;
		float freeTime = 0.5F;
		float pickDelay = 0.25F;
		engine::ParticleSystem* pickParticle = nullptr;
		engine::GameObject* beam = nullptr;
	};

	explicit UFOAnimalPicker(Settings settings);

	void Construct(Audio::AudioService& audioService);
	void InjectDependencies(engine::DiContainer& container) override;

	void PickAnimal(AnimalFacade& animal);
	void FreePickedAnimal(Place& place);
	/// Lets go of an animal that is gone or must stay where it is: stops both tweens, hides the beam.
	void Drop();

	/// The animal being carried, or null (also once it no longer exists).
	[[nodiscard]] AnimalFacade* Animal() const { return _animal.Get(); }
	[[nodiscard]] const Settings& settings() const { return _settings; }

	engine::Event<> OnAnimalPicked;
	engine::Event<> OnAnimalFree;

private:
	void OnLifted();
	void OnSetDown(engine::Ref<Place> place);
	void ShowBeam(bool show);

	Settings _settings;
	engine::Ref<engine::GameObject> _pickPoint;
	engine::Ref<engine::ParticleSystem> _pickParticle;
	engine::Ref<engine::GameObject> _beam;
	engine::Ref<AnimalFacade> _animal;
	engine::Ref<engine::GameObject> _animalParent;
	engine::Ref<Audio::AudioService> _audioService;
	engine::TweenHandle _heightTween;
	engine::TweenHandle _rotationTween;
};

}
