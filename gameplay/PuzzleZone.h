#pragma once
#include "gameplay/IPuzzleZone.h"

#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace engine {
class DiContainer;
}

namespace Kestrane::GameLogic {

class IGameFactory;

/// The puzzle zone: a trigger volume and the list of animals in it. Every animal the factory makes
/// enters it; an animal leaves when it walks out, is lifted by the saucer or is destroyed, and comes back
/// whenever its walk target is reset.
class PuzzleZone final : public engine::Component, public IPuzzleZone {
public:
	PuzzleZone() = default;

	void Construct(IGameFactory& gameFactory);
	void InjectDependencies(engine::DiContainer& container) override;

	[[nodiscard]] int AnimalsInZoneCount() const override;
	[[nodiscard]] std::vector<AnimalFacade*> AnimalInZone() const override;
	[[nodiscard]] engine::Event<AnimalFacade&>& OnAnimalAdded() override { return _onAnimalAdded; }
	[[nodiscard]] engine::Event<AnimalFacade&>& OnAnimalRemoved() override { return _onAnimalRemoved; }
	[[nodiscard]] std::vector<AnimalFacade*> AnimalsOutZone() const;

	void OnAnimalCreated(AnimalFacade& animal);

protected:
	void OnDestroy() override;

private:
	void OnPuzzleZoneLeaved(AnimalFacade& animal);
	void OnReturnedToPuzzleZone(AnimalFacade& animal);
	void OnAnimalDestroyed(AnimalFacade& animal);
	void Unsubscribe(AnimalFacade& animal);

	IGameFactory* _gameFactory = nullptr;
	mutable std::vector<engine::Ref<AnimalFacade>> _animalsInZone;
	mutable std::vector<engine::Ref<AnimalFacade>> _animalsOutZone;
	engine::Event<AnimalFacade&> _onAnimalAdded;
	engine::Event<AnimalFacade&> _onAnimalRemoved;
};

}
