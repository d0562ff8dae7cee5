#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <vector>

namespace engine {
class BezierPath;
class Transform;
}

namespace Kestrane::GameLogic {

class AnimalFacade;
class ConveyerAnimator;

/// The ring of a conveyor: one slot per animal in ring order, a window of at most animalsInConveyer slots
/// shown on the belt, and the travel that moves the shown animals along the looping path, spacing S apart
/// (the distance to endPoint over the window size). Each time the travel passes a multiple of S the belt
/// takes a step: the head moves on by one slot, the next animal comes into view and the oldest leaves it.
/// Emptied slots stay, so the ring size never changes.
class ConveyerBeltMovement final : public engine::Component {
public:
	static constexpr int DefaultAnimalsInConveyer = 4;

	ConveyerBeltMovement(engine::BezierPath* path, engine::Transform* endPoint, ConveyerAnimator* animator, float speed,
		int animalsInConveyer = DefaultAnimalsInConveyer);

	void Run();
	void Stop();
	void Add(AnimalFacade& animal);
	/// Empties the animal's slot and returns it; -1 (nothing changes) when the animal is not on the belt.
	int Remove(const AnimalFacade& animal);
	/// Puts an animal back into its old slot, at the place that slot has on the belt now.
	void Insert(int index, AnimalFacade& animal);
	/// Slots holding an animal that still exists.
	[[nodiscard]] int GetLeftAnimals() const;
	[[nodiscard]] bool Contains(const AnimalFacade& animal) const;
	/// Leaves the animal where it is until Release: a bumped or chosen animal is no longer carried.
	void Hold(AnimalFacade& animal);
	void Release(const AnimalFacade& animal);
	[[nodiscard]] engine::Vector3 StartPosition() const;

	[[nodiscard]] bool isWorking() const { return _isWorking; }
	[[nodiscard]] float distanceBetween() const { return _distanceBetween; }
	[[nodiscard]] int animalsInConveyer() const { return _animalsInConveyer; }
	[[nodiscard]] const std::vector<int>& indexesOnConveyer() const { return _indexesOnConveyer; }
	[[nodiscard]] int head() const { return _minIndexInConveyer; }
	[[nodiscard]] float speed() const { return _speed; }
	[[nodiscard]] engine::BezierPath* path() const { return _path.Get(); }

	/// Repeat(x, c): x wrapped into the ring of c slots (Repeat(-1, c) = c - 1); 0 for an empty ring.
	[[nodiscard]] static int Repeat(float x, int count);

protected:
	void Awake() override;
	void Update() override;

private:
	void TakeStep(int number);
	void RecomputeWindow();
	[[nodiscard]] bool InWindow(int slot) const;
	void AdvanceShown(float deltaTime);
	[[nodiscard]] bool WindowHoldsLiveAnimal() const;
	[[nodiscard]] bool IsHeld(const AnimalFacade* animal) const;
	[[nodiscard]] bool TryStepNumber(int& number) const;

	engine::Ref<engine::BezierPath> _path;
	// A child of the conveyor: it lives and dies with it.
	engine::Transform* _endPoint;
	engine::Ref<ConveyerAnimator> _animator;
	float _speed;
	int _animalsInConveyer;
	std::vector<engine::Ref<AnimalFacade>> _animals;
	std::vector<float> _distances;
	std::vector<int> _indexesOnConveyer;
	std::vector<engine::Ref<AnimalFacade>> _held;
	float _distanceBetween = 0.0F;
	float _globalDistance = 0.0F;
	bool _isWorking = false;
	bool _isFirstStart = true;
	int _minIndexInConveyer = -1;
	int _globalDistanceCounter = -1;
	int _startSubsctract = 0;
};

}
