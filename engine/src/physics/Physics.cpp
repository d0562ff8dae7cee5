#include "engine/Physics.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"
#include "physics/CollisionWorld.h"
#include "physics/TriggerTracker.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

// Asks the processor for the cache lines of an object that is about to be read (a hint, nothing more).
void Prefetch(const void* object, std::size_t size)
{
	constexpr std::uintptr_t Line = 64;
	const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(object) & ~(Line - 1);
	const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(object) + size - 1;
	for (std::uintptr_t line = first; line <= last; line += Line)
		__builtin_prefetch(reinterpret_cast<const void*>(line));
}

}

Physics::Physics(Runtime& runtime)
	: _runtime(runtime), _world(std::make_unique<CollisionWorld>()), _triggers(std::make_unique<TriggerTracker>())
{
}

Physics::~Physics() = default;

void Physics::Step(float seconds)
{
	// What was marked before the step is re-read first, then the bodies' colliders a batch of bodies at a
	// time, right after their moves land, while the transforms are still in the cache (each move queues its
	// colliders in turn, so that is the order of one pass after all the moves). The bodies and their objects
	// lie scattered on the heap, in no order the processor can foresee: the next batch's bodies, and the
	// objects of the bodies a few places ahead, are asked for early.
	_world->Sync();
	constexpr std::size_t Batch = 16;
	constexpr std::size_t Ahead = 4;
	const std::size_t count = _bodies.size();
	for (std::size_t begin = 0; begin < count; begin += Batch) {
		const std::size_t end = std::min(count, begin + Batch);
		for (std::size_t i = end; i < std::min(count, end + Batch); ++i)
			Prefetch(_bodies[i], sizeof(Rigidbody));
		for (std::size_t i = begin; i < end; ++i) {
			if (i + Ahead < count)
				Prefetch(&_bodies[i + Ahead]->gameObject(), sizeof(GameObject));
			_bodies[i]->ApplyStep(seconds);
		}
		_world->Sync();
	}
	std::vector<ContactPair>& pairs = _triggers->scratch();
	_world->FindContactPairs(_layers, pairs);
	_triggers->Update(pairs, *_world);
	_triggers->Deliver();
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask)
{
	RaycastHit hit;
	if (_world->Raycast(ray, std::span<RaycastHit>(&hit, 1), maxDistance, mask) == 0)
		return std::nullopt;
	return hit;
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, LayerMask mask)
{
	return _world->Raycast(ray, results, maxDistance, mask);
}

std::optional<RaycastHit> Physics::BoxCast(const Vector3& center, const Vector3& halfExtents,
	const Vector3& direction, const Quaternion& orientation, float maxDistance, LayerMask mask)
{
	RaycastHit hit;
	const OrientedBox box = OrientedBox::FromRotation(center, halfExtents, orientation);
	if (_world->BoxCast(box, direction, std::span<RaycastHit>(&hit, 1), maxDistance, mask) == 0)
		return std::nullopt;
	return hit;
}

int Physics::BoxCastNonAlloc(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
	std::span<RaycastHit> results, const Quaternion& orientation, float maxDistance, LayerMask mask)
{
	const OrientedBox box = OrientedBox::FromRotation(center, halfExtents, orientation);
	return _world->BoxCast(box, direction, results, maxDistance, mask);
}

int Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents, std::span<Ref<Collider>> results,
	const Quaternion& orientation, LayerMask mask)
{
	return _world->OverlapBox(OrientedBox::FromRotation(center, halfExtents, orientation), results, mask);
}

void Physics::SetBroadPhaseCellSize(float worldUnits)
{
	if (!(worldUnits > 0.0F))
		return;
	_world->SetCellSize(worldUnits);
}

int Physics::colliderCount() const { return _world->count(); }

void Physics::RegisterCollider(Collider& collider)
{
	if (collider._proxy >= 0)
		return;
	collider._proxy = _world->Add(collider);
}

void Physics::UnregisterCollider(Collider& collider)
{
	if (collider._proxy < 0)
		return;
	_world->Remove(collider._proxy);
	collider._proxy = -1;
}

void Physics::RegisterBody(Rigidbody& body)
{
	if (body._registered)
		return;
	body._registered = true;
	_bodies.push_back(&body);
	_world->MarkBodiesChangedUnder(body.transform());
}

void Physics::UnregisterBody(Rigidbody& body)
{
	if (!body._registered)
		return;
	body._registered = false;
	body._velocity = math::Zero;
	_bodies.erase(std::remove(_bodies.begin(), _bodies.end(), &body), _bodies.end());
	_world->MarkBodiesChangedUnder(body.transform());
}

void Physics::OnColliderMoved(int head) { _world->MarkMoved(head); }

void Physics::OnColliderChanged(int proxy) { _world->MarkChanged(proxy); }

}
