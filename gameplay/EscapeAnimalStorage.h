#pragma once
#include "gameplay/IEscapeAnimalStorage.h"

#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace engine {
class Collider;
}

namespace Kestrane::GameLogic {

/// A trigger volume where animals that left the zone without a place end up. A caught animal stops, gives
/// up its place and waits here until a bus of its identity takes it; it is caught once.
class EscapeAnimalStorage final : public engine::Component, public IEscapeAnimalStorage {
public:
	EscapeAnimalStorage() = default;

	[[nodiscard]] engine::Event<>& OnNewAnimalAdded() override { return _onNewAnimalAdded; }
	[[nodiscard]] AnimalFacade* TryGetAndRemoveAnimalWithIdentifier(const PlaceIdentifier& placeIdentifier) override;
	void ReturnAnimal(AnimalFacade& animal) override;
	[[nodiscard]] int Count() const;
	/// Whether the animal waits here.
	[[nodiscard]] bool Holds(const AnimalFacade& animal) const;

protected:
	void OnTriggerEnter(engine::Collider& other) override;

private:
	std::vector<engine::Ref<AnimalFacade>> _escapedAnimals;
	engine::Event<> _onNewAnimalAdded;
};

}
