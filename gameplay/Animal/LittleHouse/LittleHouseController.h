#pragma once
#include "gameplay/PlaceIdentifier/PlaceIdentifier.h"
#include "framework/Infrastracture/BetterTimer.h"

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Task.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class DiContainer;
class Transform;
}

namespace Kestrane::GameLogic {

class AnimalFacade;
class IBooster;
class IGameFactory;
class IPuzzleZone;
class LittleHouseAnimator;
class LittleHouseFreeSpaceChecker;
class ReturnToInitPointBooster;

/// A little house (barn) that lets its animals out one by one, in order, onto the spot in front of its
/// doors. It tries a release each time an animal leaves the zone (never at level start): the spot must be
/// free, an animal left inside and 0.6 s past since the doors last began to open. One release runs at a
/// time, from the doors opening until the released animal stands on the spot.
class LittleHouseController final : public engine::Component {
public:
	static constexpr float TIME_BETWEEN_SPAWNS = 0.6F;
	static constexpr const char* ReleaseTriedMessage = "Little house tries to release an animal";

	struct Parts {
		LittleHouseFreeSpaceChecker* spaceChecker = nullptr;
		LittleHouseAnimator* animator = nullptr;
		engine::Transform* spawnPoint = nullptr;
	};

	LittleHouseController() = default;
	explicit LittleHouseController(Parts parts);

	/// Takes the return booster from element 0 of the booster array when it is one.
	void Construct(IPuzzleZone& puzzleZone, IGameFactory& gameFactory, const std::vector<IBooster*>& boosters);
	void InjectDependencies(engine::DiContainer& container) override;

	/// The animals it releases, in release order.
	void SetPlaceIdentifiers(std::vector<PlaceIdentifier> placeIdentifiers) { _placeIdentifiers = std::move(placeIdentifiers); }
	[[nodiscard]] const std::vector<PlaceIdentifier>& PlaceIdentifiers() const { return _placeIdentifiers; }
	/// Released and not taken back: the position of the next identifier.
	[[nodiscard]] int Index() const { return _index; }
	[[nodiscard]] int CountLeft() const { return static_cast<int>(_placeIdentifiers.size()) - _index; }
	[[nodiscard]] bool IsReleasing() const { return _isReleasing; }
	[[nodiscard]] AnimalFacade* LastAnimal() const { return _lastAnimal.Get(); }

	/// The return booster is about to send `animal` back to its start point.
	void OnBoosterUsedHandler(AnimalFacade& animal);
	void OnAnimalRemovedHandler(AnimalFacade& animal);

	engine::Event<> OnCountUpdated;

protected:
	void Awake() override;
	void Update() override;
	void OnDestroy() override;

private:
	void OnOpenedHandler();
	void OnReturnedToInitPointHandler(AnimalFacade& animal);
	void OnBoosterAnimalBeforeReturnedToInitPointHandler(AnimalFacade& animal);
	void EndRelease();
	engine::Task<void> Release(PlaceIdentifier identifier);
	[[nodiscard]] bool CanTakeBack(AnimalFacade& animal) const;

	Parts _parts;
	std::vector<PlaceIdentifier> _placeIdentifiers;
	int _index = 0;
	engine::Ref<AnimalFacade> _lastAnimal;
	engine::Ref<AnimalFacade> _walkingAnimal;
	std::vector<engine::Ref<AnimalFacade>> _returningAnimals;
	IPuzzleZone* _puzzleZone = nullptr;
	IGameFactory* _gameFactory = nullptr;
	ReturnToInitPointBooster* _booster = nullptr;
	std::unique_ptr<Infastructure::BetterTimer> _timerBetweenSpawns;
	std::optional<PlaceIdentifier> _pendingIdentifier;
	bool _isReleasing = false;
	bool _isCreating = false;
	bool _walkerOut = false;
};

}
