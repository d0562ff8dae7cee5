#pragma once
#include "gameplay/IGOClickHandler.h"

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {
class BoxCollider;
class DiContainer;
}

namespace Kestrane::Infastructure {
class IVibroService;
}

namespace Kestrane::Audio {
class AudioService;
}

namespace Kestrane::GameLogic {

class AnimalFacade;

/// An animal's tap target, on the object of its click collider ("Clickable"). A tap vibrates and, in
/// normal mode, raises OnClicked and plays the kind's sound; in UFO mode it chooses the animal instead. An
/// inactive animal takes no tap.
class AnimalClickHandler final : public engine::Component, public IGOClickHandler {
public:
	AnimalClickHandler(AnimalFacade* facade, engine::BoxCollider* clickCollider);

	void Constrcut(Infastructure::IVibroService& vibroService, Audio::AudioService& audioService);
	void InjectDependencies(engine::DiContainer& container) override;

	[[nodiscard]] engine::Event<IGOClickHandler&>& OnClicked() override { return _onClicked; }
	void OnClick() override;
	void EnableUFOMode();
	void EnableNormalMode();
	void Disable() { _enable = false; }
	void Enalbe() { _enable = true; }
	void PlayAnimalClickSound();
	[[nodiscard]] bool StopHandleClick() const;
	void SetStopHandleClick(bool stop);
	[[nodiscard]] bool isEnabled() const { return _enable; }
	[[nodiscard]] bool isUFOMode() const { return _ufoBoosterMode; }

	engine::Event<AnimalFacade&> OnChosenForUFO;

private:
	[[nodiscard]] std::string AnimalName() const;

	AnimalFacade* _facade;
	engine::BoxCollider* _clickCollider;
	bool _ufoBoosterMode = false;
	bool _enable = true;
	Infastructure::IVibroService* _vibroService = nullptr;
	engine::Ref<Audio::AudioService> _audioService;
	engine::Event<IGOClickHandler&> _onClicked;
};

}
