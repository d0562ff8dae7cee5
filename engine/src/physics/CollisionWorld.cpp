#include "physics/CollisionWorld.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/GridRayCursor.h"
#include "engine/physics/Rigidbody.h"
#include "physics/ChainStamp.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {

// Box casts with no distance limit still need finite swept bounds for the broad phase.
constexpr float BoundlessSweep = 1.0e6F;

}

int CollisionWorld::Add(Collider& collider)
{
	int id = 0;
	if (!_free.empty()) {
		id = _free.back();
		_free.pop_back();
	} else {
		id = static_cast<int>(_proxies.size());
		_proxies.emplace_back();
	}
	Proxy& proxy = _proxies[static_cast<std::size_t>(id)];
	proxy = Proxy{};
	proxy.collider = &collider;
	proxy.sequence = _nextSequence++;
	++_count;
	return id;
}

void CollisionWorld::Remove(int proxy)
{
	if (TryGetCollider(proxy) == nullptr)
		return;
	_grid.Remove(proxy);
	_proxies[static_cast<std::size_t>(proxy)] = Proxy{};
	_free.push_back(proxy);
	--_count;
}

bool CollisionWorld::IsLive(int proxy, std::uint64_t sequence) const
{
	return TryGetCollider(proxy) != nullptr && _proxies[static_cast<std::size_t>(proxy)].sequence == sequence;
}

Collider* CollisionWorld::TryGetCollider(int proxy) const
{
	if (proxy < 0 || static_cast<std::size_t>(proxy) >= _proxies.size())
		return nullptr;
	return _proxies[static_cast<std::size_t>(proxy)].collider;
}

void CollisionWorld::Sync()
{
	for (std::size_t id = 0; id < _proxies.size(); ++id)
		if (_proxies[id].collider != nullptr)
			Refresh(static_cast<int>(id));
}

void CollisionWorld::Refresh(int id)
{
	Proxy& proxy = _proxies[static_cast<std::size_t>(id)];
	const Collider& collider = *proxy.collider;
	const Transform& transform = collider.transform();
	const ChainStamp stamp = ChainStamp::Of(transform);
	const bool bodiesChanged = stamp.topology != proxy.topologyStamp || proxy.bodyEpoch != _bodyEpoch;
	if (proxy.filed && !bodiesChanged && stamp.pose == proxy.poseStamp &&
		proxy.shapeVersion == collider.shapeVersion())
		return;
	proxy.poseStamp = stamp.pose;
	proxy.topologyStamp = stamp.topology;
	proxy.shapeVersion = collider.shapeVersion();
	proxy.shape = collider.ComputeWorldShape(transform.localToWorldMatrix());
	proxy.bounds = proxy.shape.WorldBounds();
	if (bodiesChanged) {
		proxy.bodyEpoch = _bodyEpoch;
		const Rigidbody* body = collider.attachedRigidbody();
		proxy.body = body != nullptr ? static_cast<const void*>(body) : static_cast<const void*>(&collider.gameObject());
	}
	if (proxy.filed) {
		_grid.Move(id, proxy.bounds);
	} else {
		_grid.Insert(id, proxy.bounds);
		proxy.filed = true;
	}
}

void CollisionWorld::FindContactPairs(const PhysicsLayers& layers, std::vector<ContactPair>& pairs)
{
	pairs.clear();
	_grid.ForEachCandidatePair([&](int a, int b) {
		const Proxy& first = _proxies[static_cast<std::size_t>(a)];
		const Proxy& second = _proxies[static_cast<std::size_t>(b)];
		if (!first.collider->isTrigger() && !second.collider->isTrigger())
			return;
		if (first.body == second.body)
			return;
		if (!layers.Collides(first.collider->gameObject().layer(), second.collider->gameObject().layer()))
			return;
		if (!first.bounds.Intersects(second.bounds) || !geometry::Overlaps(first.shape, second.shape))
			return;
		if (first.sequence < second.sequence)
			pairs.push_back({first.sequence, second.sequence, a, b});
		else
			pairs.push_back({second.sequence, first.sequence, b, a});
	});
	std::sort(pairs.begin(), pairs.end());
}

std::uint32_t CollisionWorld::NextMark()
{
	if (++_mark == 0) {
		for (Proxy& proxy : _proxies)
			proxy.mark = 0;
		_mark = 1;
	}
	return _mark;
}

bool CollisionWorld::TakeCandidate(int id, std::uint32_t mark, LayerMask mask)
{
	Proxy& proxy = _proxies[static_cast<std::size_t>(id)];
	if (proxy.mark == mark)
		return false;
	proxy.mark = mark;
	return mask.Contains(proxy.collider->gameObject().layer());
}

float CollisionWorld::Reach(std::span<RaycastHit> results, int count, float maxDistance) const
{
	return static_cast<std::size_t>(count) == results.size() ? results[results.size() - 1].distance : maxDistance;
}

void CollisionWorld::InsertByDistance(std::span<RaycastHit> results, int& count, int id, float distance,
	const Vector3& point, const Vector3& normal) const
{
	const bool full = static_cast<std::size_t>(count) == results.size();
	if (full && distance >= results[results.size() - 1].distance)
		return;
	// Equal distances keep the hit found first in front.
	int slot = full ? count - 1 : count;
	while (slot > 0 && results[static_cast<std::size_t>(slot - 1)].distance > distance) {
		results[static_cast<std::size_t>(slot)] = results[static_cast<std::size_t>(slot - 1)];
		--slot;
	}
	RaycastHit& hit = results[static_cast<std::size_t>(slot)];
	hit.collider = Ref<Collider>(_proxies[static_cast<std::size_t>(id)].collider);
	hit.point = point;
	hit.normal = normal;
	hit.distance = distance;
	if (!full)
		++count;
}

int CollisionWorld::Raycast(const Ray& ray, std::span<RaycastHit> results, float maxDistance, LayerMask mask)
{
	const Vector3 direction = math::Normalize(ray.direction);
	if (results.empty() || direction == math::Zero || !(maxDistance >= 0.0F))
		return 0;
	Sync();
	const Ray unitRay{ray.origin, direction};
	const std::uint32_t mark = NextMark();
	int count = 0;
	auto test = [&](int id) {
		if (!TakeCandidate(id, mark, mask))
			return;
		const auto hit = geometry::IntersectRay(unitRay, _proxies[static_cast<std::size_t>(id)].shape);
		if (hit && hit->distance <= maxDistance)
			InsertByDistance(results, count, id, hit->distance, hit->point, hit->normal);
	};
	for (const int id : _grid.largeItems())
		test(id);
	GridRayCursor cursor(_grid, unitRay, maxDistance);
	while (const auto cell = cursor.Next()) {
		// Every hit beyond this cell's entry is farther than what the buffer already holds.
		if (cell->enterDistance > Reach(results, count, maxDistance))
			break;
		if (const std::vector<int>* ids = _grid.TryGetCell(cell->x, cell->z))
			for (const int id : *ids)
				test(id);
	}
	return count;
}

int CollisionWorld::BoxCast(const OrientedBox& box, const Vector3& direction, std::span<RaycastHit> results,
	float maxDistance, LayerMask mask)
{
	const Vector3 unit = math::Normalize(direction);
	if (results.empty() || unit == math::Zero || !(maxDistance >= 0.0F))
		return 0;
	Sync();
	OrientedBox end = box;
	end.center += unit * std::min(maxDistance, BoundlessSweep);
	const Bounds swept = box.WorldBounds().Encapsulate(end.WorldBounds());
	const std::uint32_t mark = NextMark();
	int count = 0;
	_grid.ForEachNear(swept, [&](int id) {
		if (!TakeCandidate(id, mark, mask))
			return;
		const Proxy& proxy = _proxies[static_cast<std::size_t>(id)];
		if (!proxy.bounds.Intersects(swept))
			return;
		const auto hit = geometry::SweepBox(box, unit, maxDistance, proxy.shape);
		if (hit)
			InsertByDistance(results, count, id, hit->distance, hit->point, hit->normal);
	});
	return count;
}

int CollisionWorld::OverlapBox(const OrientedBox& box, std::span<Ref<Collider>> results, LayerMask mask)
{
	if (results.empty())
		return 0;
	Sync();
	const WorldShape query{WorldShape::Kind::Box, box, {}};
	const Bounds area = box.WorldBounds();
	const std::uint32_t mark = NextMark();
	auto sequenceAt = [&](std::size_t slot) {
		return _proxies[static_cast<std::size_t>(results[slot].Get()->_proxy)].sequence;
	};
	std::size_t count = 0;
	_grid.ForEachNear(area, [&](int id) {
		if (!TakeCandidate(id, mark, mask))
			return;
		const Proxy& proxy = _proxies[static_cast<std::size_t>(id)];
		if (!proxy.bounds.Intersects(area) || !geometry::Overlaps(query, proxy.shape))
			return;
		// Kept in registration order so that a short buffer always holds the same colliders.
		const bool full = count == results.size();
		if (full && proxy.sequence > sequenceAt(count - 1))
			return;
		std::size_t slot = full ? count - 1 : count;
		while (slot > 0 && sequenceAt(slot - 1) > proxy.sequence) {
			results[slot] = results[slot - 1];
			--slot;
		}
		results[slot] = Ref<Collider>(proxy.collider);
		if (!full)
			++count;
	});
	return static_cast<int>(count);
}

}
