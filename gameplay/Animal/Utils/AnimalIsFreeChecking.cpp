/*
 * Decides whether an animal's way ahead is clear by casting three rays along its forward
 * direction, from its left, right and centre points. Each cast fills its own member buffer and
 * count, and the overload that reports a blocker reads those buffers again instead of casting
 * anew. The raycaster must be injected before the first check, since CastOne uses it without a
 * null test.
 */
#include "gameplay/Animal/Utils/AnimalIsFreeChecking.h"

#include "gameplay/Animal/Collision/AnimalCollisionHandler.h"
#include "gameplay/LayerConstants.h"
#include "framework/Infrastracture/Services/Raycast/IRaycater.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "engine/physics/Collider.h"

#include <limits>

namespace Kestrane::GameLogic {

namespace {

bool IsOwnHit(const engine::RaycastHit& hit, const AnimalCollisionHandler& animal)
{
	const engine::Collider* collider = hit.collider.Get();
	return collider != nullptr && &collider->gameObject() == &animal.gameObject();
}

}

AnimalIsFreeChecking::AnimalIsFreeChecking(engine::Runtime& runtime)
	: _animalLayer(runtime.physics().GetMask(LayerConstants::ANIMAL_IN_ZONE))
{
}

void AnimalIsFreeChecking::Constructor(Infastructure::IRaycater& raycater) { _rayCaster = &raycater; }

void AnimalIsFreeChecking::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &AnimalIsFreeChecking::Constructor);
}

// Returns the number of hits without the animal itself, while `recorded` keeps the full number so
// the buffer can be searched later. With 2 hits, one of them its own collider, it returns 1 and
// records 2. A forward vector too short to normalise becomes zero, which avoids a division by
// almost nothing.
int AnimalIsFreeChecking::CastOne(
	const AnimalCollisionHandler& animal, const engine::Vector3& origin, Hits& hits, int& recorded)
{
	engine::Vector3 direction = animal.transform().forward();
	const float length = engine::math::Magnitude(direction);
	direction = length <= engine::math::Epsilon ? engine::math::Zero : direction / length;
	recorded = _rayCaster->Cast(engine::Ray{origin, direction}, std::span<engine::RaycastHit>(hits), _animalLayer);
	for (int i = 0; i < recorded; ++i)
		if (IsOwnHit(hits[static_cast<std::size_t>(i)], animal))
			return recorded - 1;
	return recorded;
}

bool AnimalIsFreeChecking::CheckIsAnimalFree(const AnimalCollisionHandler& animal)
{
	// All three rays are cast even if the first is blocked, because the other overload compares
	// the hits of all three.
	_lastLeftCount = CastOne(animal, animal.LeftCollisionPosition(), _raycasHitsArrayLeft, _recordedLeft);
	_lastRightCount = CastOne(animal, animal.RightCollisionPoint(), _raycastHitsArrayRight, _recordedRight);
	_lastCenterCount = CastOne(animal, animal.CenterCollisionPosition(), _raycasHitsArrayCenter, _recordedCenter);
	return _lastLeftCount <= 0 && _lastRightCount <= 0 && _lastCenterCount <= 0;
}

bool AnimalIsFreeChecking::CheckIsAnimalFree(const AnimalCollisionHandler& animal, engine::RaycastHit& hit)
{
	const bool free = CheckIsAnimalFree(animal);
	hit = engine::RaycastHit{};
	if (free)
		return true;
	float best = std::numeric_limits<float>::max();
	const std::pair<const Hits*, int> rays[] = {
		{&_raycasHitsArrayLeft, _recordedLeft}, {&_raycastHitsArrayRight, _recordedRight}, {&_raycasHitsArrayCenter, _recordedCenter}};
	for (const auto& [hits, recorded] : rays)
		for (int i = 0; i < recorded; ++i) {
			const engine::RaycastHit& candidate = (*hits)[static_cast<std::size_t>(i)];
			// Skipping equal distances keeps the earlier candidate, and the rays are visited left,
			// right, centre.
			if (IsOwnHit(candidate, animal) || candidate.collider.Get() == nullptr || candidate.distance >= best)
				continue;
			best = candidate.distance;
			hit = candidate;
			engine::Log::Info(candidate.collider->gameObject().name());
		}
	if (const engine::Collider* blocker = hit.collider.Get())
		engine::Log::Info(blocker->gameObject().name());
	return false;
}

}
