/*
 * Carries a ring of animals along a path with a sliding window of visible slots. Animals are added
 * to slots, Run takes the first step, and each Update adds travel; when travel over spacing
 * reaches a new whole number, TakeStep moves the head and recomputes the window, and AdvanceShown
 * then moves what it holds. _animals and _distances share one index and slots are never erased, so
 * a slot number from Remove stays valid for Insert. Awake must come before Run, since it sets the
 * spacing that travel is divided by.
 */
#include "gameplay/Conveyer/ConveyerBeltMovement.h"

#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/MovementLogic/AnimalMovementInPuzzleZone.h"
#include "gameplay/Conveyer/ConveyerAnimator.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/paths/BezierPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Kestrane::GameLogic {

ConveyerBeltMovement::ConveyerBeltMovement(engine::BezierPath* path, engine::Transform* endPoint, ConveyerAnimator* animator,
	float speed, int animalsInConveyer)
	: _path(path), _endPoint(endPoint), _animator(animator), _speed(speed), _animalsInConveyer(animalsInConveyer)
{
}

int ConveyerBeltMovement::Repeat(float x, int count)
{
	if (count <= 0 || !std::isfinite(x))
		return 0;
	const float c = static_cast<float>(count);
	// For x = 12 and c = 5, floor(2.4) is 2 and 12 - 10 gives 2; flooring, unlike truncation, also
	// brings -1 to 4.
	const float wrapped = std::clamp(x - std::floor(x / c) * c, 0.0F, c);
	const int slot = static_cast<int>(wrapped);
	// Rounding can land exactly on c, which is slot 0 again.
	return slot >= count ? 0 : slot;
}

void ConveyerBeltMovement::Awake()
{
	// For a window of 4 this is -3, so the first step shows one slot.
	_startSubsctract = 1 - _animalsInConveyer;
	const engine::BezierPath* path = _path.Get();
	const engine::Transform* endPoint = _endPoint;
	// An end point 8 along the path with a window of 4 gives a spacing of 2.
	if (path != nullptr && endPoint != nullptr && _animalsInConveyer > 0)
		_distanceBetween = path->GetClosestDistance(endPoint->position()) / static_cast<float>(_animalsInConveyer);
}

engine::Vector3 ConveyerBeltMovement::StartPosition() const
{
	const engine::BezierPath* path = _path.Get();
	return path != nullptr ? path->GetPointAtDistance(0.0F) : transform().position();
}

void ConveyerBeltMovement::Run()
{
	if (ConveyerAnimator* animator = _animator.Get())
		animator->Run();
	_isWorking = true;
	// The counter starts at -1 and zero travel is step 0, so this step is due once; later runs
	// resume where Stop left off.
	if (_isFirstStart) {
		// Shows slot 0 at the path's start.
		int step = 0;
		if (TryStepNumber(step) && _globalDistanceCounter < step)
			TakeStep(step);
	}
	_isFirstStart = false;
}

void ConveyerBeltMovement::Stop()
{
	if (ConveyerAnimator* animator = _animator.Get())
		animator->Stop();
	_isWorking = false;
}

void ConveyerBeltMovement::Add(AnimalFacade& animal)
{
	_animals.emplace_back(&animal);
	_distances.push_back(0.0F);
}

int ConveyerBeltMovement::Remove(const AnimalFacade& animal)
{
	for (std::size_t slot = 0; slot < _animals.size(); ++slot)
		if (_animals[slot].Get() == &animal) {
			_animals[slot].Reset();
			Release(animal);
			return static_cast<int>(slot);
		}
	return -1;
}

void ConveyerBeltMovement::Insert(int index, AnimalFacade& animal)
{
	const int count = static_cast<int>(_animals.size());
	if (index < 0 || index >= count)
		return;
	_animals[static_cast<std::size_t>(index)] = engine::Ref<AnimalFacade>(&animal);
	Release(animal);
	engine::Vector3 position = StartPosition();
	if (const engine::BezierPath* path = _path.Get(); path != nullptr && InWindow(index)) {
		// The slot before this one entered a step earlier, so this place is one spacing behind it:
		// 5 with a spacing of 2 gives 3. The slot's own distance is left alone and takes over at
		// the next AdvanceShown.
		const float before = _distances[static_cast<std::size_t>(Repeat(static_cast<float>(index - 1), count))];
		position = path->GetPointAtDistance(before - _distanceBetween);
	}
	animal.transform().SetPosition(position);
}

int ConveyerBeltMovement::GetLeftAnimals() const
{
	return static_cast<int>(std::count_if(_animals.begin(), _animals.end(), [](const auto& animal) { return animal.Alive(); }));
}

bool ConveyerBeltMovement::Contains(const AnimalFacade& animal) const
{
	return std::any_of(_animals.begin(), _animals.end(), [&animal](const auto& slot) { return slot.Get() == &animal; });
}

void ConveyerBeltMovement::Hold(AnimalFacade& animal)
{
	if (!IsHeld(&animal))
		_held.emplace_back(&animal);
}

void ConveyerBeltMovement::Release(const AnimalFacade& animal)
{
	// Entries for destroyed animals are swept out in the same pass.
	std::erase_if(_held, [&animal](const auto& held) { return !held || held.Get() == &animal; });
}

bool ConveyerBeltMovement::IsHeld(const AnimalFacade* animal) const
{
	return std::any_of(_held.begin(), _held.end(), [animal](const auto& held) { return held.Get() == animal; });
}

bool ConveyerBeltMovement::TryStepNumber(int& number) const
{
	const float quotient = _globalDistance / _distanceBetween;
	// A belt without spacing never steps, and nothing non-finite is turned into a step number.
	if (!std::isfinite(quotient) || std::abs(quotient) >= static_cast<float>(std::numeric_limits<int>::max()))
		return false;
	// Travel 5 over spacing 2 is 2.5, which gives step 2.
	number = static_cast<int>(quotient);
	return true;
}

bool ConveyerBeltMovement::InWindow(int slot) const
{
	const int count = static_cast<int>(_animals.size());
	// Counts back from the head: head 1 in a ring of 10 with a window of 4 covers 1, 0, 9 and 8. A
	// ring smaller than the window meets slots twice, which does not matter to a yes-or-no test.
	for (int k = 0; k < _animalsInConveyer; ++k)
		if (Repeat(static_cast<float>(_minIndexInConveyer - k), count) == slot)
			return true;
	return false;
}

void ConveyerBeltMovement::RecomputeWindow()
{
	_indexesOnConveyer.clear();
	// For a window of 4 the limit rises 1, 2, 3, 4 over the first steps; at head 1 it is 2, so
	// slots 0 and 1 are listed and 8 and 9 are not.
	const int limit = _animalsInConveyer + _startSubsctract;
	const int count = static_cast<int>(_animals.size());
	// Ascending order keeps the slots that wrapped round to the ring's end out of sight while the belt fills.
	for (int slot = 0; slot < count && static_cast<int>(_indexesOnConveyer.size()) < limit; ++slot)
		if (InWindow(slot))
			_indexesOnConveyer.push_back(slot);
}

void ConveyerBeltMovement::TakeStep(int number)
{
	_globalDistanceCounter = number;
	const int count = static_cast<int>(_animals.size());
	_minIndexInConveyer = Repeat(static_cast<float>(_minIndexInConveyer + 1), count);
	if (count > 0) {
		RecomputeWindow();
		for (int slot = 0; slot < count; ++slot) {
			AnimalFacade* animal = _animals[static_cast<std::size_t>(slot)].Get();
			// A held animal keeps its active state even when its slot leaves the window.
			if (animal == nullptr || IsHeld(animal))
				continue;
			const bool shown = std::find(_indexesOnConveyer.begin(), _indexesOnConveyer.end(), slot) != _indexesOnConveyer.end();
			animal->gameObject().SetActive(shown);
		}
	}
	// Raised after the window is computed, so the wider limit applies from the next step; at 0 the
	// full window is allowed.
	_startSubsctract = std::clamp(_startSubsctract + 1, -_animalsInConveyer, 0);
}

void ConveyerBeltMovement::AdvanceShown(float deltaTime)
{
	const engine::BezierPath* path = _path.Get();
	for (const int slot : _indexesOnConveyer) {
		float& distance = _distances[static_cast<std::size_t>(slot)];
		// Travel is added for empty and held slots too, so an animal released later is placed
		// where its slot has got to, not where it was held.
		distance += deltaTime * _speed;
		AnimalFacade* animal = _animals[static_cast<std::size_t>(slot)].Get();
		if (animal == nullptr || path == nullptr || IsHeld(animal))
			continue;
		const engine::Vector3 position = path->GetPointAtDistance(distance);
		animal->transform().SetPosition(position);
		// A shown belt animal always stands on its start point, as a tap requires.
		if (AnimalMovementInPuzzleZone* movement = animal->MovementInPuzzleZone())
			movement->SetInitPoint(position);
	}
}

bool ConveyerBeltMovement::WindowHoldsLiveAnimal() const
{
	return std::any_of(_indexesOnConveyer.begin(), _indexesOnConveyer.end(),
		[this](int slot) { return _animals[static_cast<std::size_t>(slot)].Alive(); });
}

void ConveyerBeltMovement::Update()
{
	if (!_isWorking)
		return;
	const float deltaTime = runtime().time().deltaTime();
	_globalDistance += deltaTime * _speed;
	if (GetLeftAnimals() == 0)
		return;
	int step = 0;
	if (!TryStepNumber(step))
		return;
	if (_globalDistanceCounter >= step) {
		AdvanceShown(deltaTime);
		return;
	}
	TakeStep(step);
	// One spacing is lent to the travel so that a further step counts as due at once, and one is
	// taken back at the end. With spacing 2 and travel 2.1, step 1 lends up to 4.1; if step 2
	// follows, travel becomes 6.1 and ends at 4.1, which again matches the counter.
	_globalDistance += _distanceBetween;
	AdvanceShown(deltaTime);
	// When the step left only empty slots in view, further steps follow in this frame until a live animal
	// shows; a live animal is somewhere in the ring, so a full turn of it plus the window always finds one.
	const int guard = static_cast<int>(_animals.size()) + _animalsInConveyer + 1;
	for (int pass = 0; pass < guard; ++pass) {
		if (WindowHoldsLiveAnimal())
			break;
		int next = 0;
		if (!TryStepNumber(next) || _globalDistanceCounter >= next) {
			AdvanceShown(deltaTime);
			break;
		}
		TakeStep(next);
		_globalDistance += _distanceBetween;
		AdvanceShown(deltaTime);
	}
	_globalDistance -= _distanceBetween;
}

}
