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

// Bounds::Intersects, here where the pair search can inline it.
inline bool BoundsMeet(const Bounds& a, const Bounds& b)
{
	return std::abs(b.center.x - a.center.x) <= a.extents.x + b.extents.x &&
		std::abs(b.center.z - a.center.z) <= a.extents.z + b.extents.z &&
		std::abs(b.center.y - a.center.y) <= a.extents.y + b.extents.y;
}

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
		_packed.emplace_back();
		_cells.emplace_back();
		_shapes.emplace_back();
	}
	Proxy& proxy = _proxies[static_cast<std::size_t>(id)];
	proxy = Proxy{};
	proxy.collider = &collider;
	proxy.node = &collider.transform();
	proxy.sequence = _nextSequence++;
	proxy.nextOnNode = proxy.node->_colliderHead;
	proxy.node->_colliderHead = id;
	_packed[static_cast<std::size_t>(id)] = Packed{};
	_cells[static_cast<std::size_t>(id)] = CellRect{};
	Queue(id);
	++_count;
	return id;
}

void CollisionWorld::Remove(int proxy)
{
	if (TryGetCollider(proxy) == nullptr)
		return;
	Proxy& removed = _proxies[static_cast<std::size_t>(proxy)];
	// Unchain it from its transform (a handful of colliders per object at most).
	for (int* link = &removed.node->_colliderHead; *link >= 0;
		 link = &_proxies[static_cast<std::size_t>(*link)].nextOnNode)
		if (*link == proxy) {
			*link = removed.nextOnNode;
			break;
		}
	_grid.Remove(proxy);
	removed = Proxy{};
	_packed[static_cast<std::size_t>(proxy)] = Packed{};
	_cells[static_cast<std::size_t>(proxy)] = CellRect{};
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

void CollisionWorld::SetCellSize(float cellSize)
{
	_grid.SetCellSize(cellSize);
	for (std::size_t id = 0; id < _proxies.size(); ++id)
		if (_proxies[id].filed)
			_cells[id] = _grid.ItemCells(static_cast<int>(id));
}

void CollisionWorld::Queue(int id)
{
	Proxy& proxy = _proxies[static_cast<std::size_t>(id)];
	if (proxy.queued)
		return;
	proxy.queued = true;
	_queued.push_back(id);
}

void CollisionWorld::MarkMoved(int head)
{
	for (int id = head; id >= 0; id = _proxies[static_cast<std::size_t>(id)].nextOnNode)
		Queue(id);
}

void CollisionWorld::MarkChanged(int proxy)
{
	if (TryGetCollider(proxy) != nullptr)
		Queue(proxy);
}

void CollisionWorld::MarkBodiesChangedUnder(const Transform& root)
{
	for (int id = root._colliderHead; id >= 0; id = _proxies[static_cast<std::size_t>(id)].nextOnNode) {
		_proxies[static_cast<std::size_t>(id)].bodyStale = true;
		Queue(id);
	}
	for (const Transform* child : root.children())
		MarkBodiesChangedUnder(*child);
}

void CollisionWorld::Sync()
{
	// A proxy removed (and perhaps re-used) after it was queued is queued again or not at all.
	for (const int id : _queued) {
		Proxy& proxy = _proxies[static_cast<std::size_t>(id)];
		if (!proxy.queued)
			continue;
		proxy.queued = false;
		if (proxy.collider != nullptr)
			Refresh(id);
	}
	_queued.clear();
}

void CollisionWorld::Refresh(int id)
{
	Proxy& proxy = _proxies[static_cast<std::size_t>(id)];
	Packed& packed = _packed[static_cast<std::size_t>(id)];
	const Collider& collider = *proxy.collider;
	const Transform& transform = *proxy.node;
	// A new parent chain may carry another body.
	const std::uint64_t topology = ChainStamp::Of(transform).topology;
	if (proxy.bodyStale || topology != proxy.topologyStamp) {
		proxy.bodyStale = false;
		proxy.topologyStamp = topology;
		const Rigidbody* body = collider.attachedRigidbody();
		packed.body = body != nullptr ? static_cast<const void*>(body) : static_cast<const void*>(&collider.gameObject());
	}
	WorldShape& shape = _shapes[static_cast<std::size_t>(id)];
	shape = collider.ComputeWorldShape(transform.localToWorldMatrix());
	packed.bounds = shape.WorldBounds();
	packed.layer = collider.gameObject().layer();
	packed.trigger = collider.isTrigger();
	if (proxy.filed) {
		_grid.Move(id, packed.bounds);
	} else {
		_grid.Insert(id, packed.bounds);
		proxy.filed = true;
	}
	_cells[static_cast<std::size_t>(id)] = _grid.ItemCells(id);
}

void CollisionWorld::TestPair(const PhysicsLayers& layers, int a, int b, std::vector<ContactPair>& pairs) const
{
	const Packed& first = _packed[static_cast<std::size_t>(a)];
	const Packed& second = _packed[static_cast<std::size_t>(b)];
	if ((!first.trigger && !second.trigger) || first.body == second.body)
		return;
	if (!first.bounds.Intersects(second.bounds) || !layers.Collides(first.layer, second.layer))
		return;
	KeepIfOverlapping(a, b, pairs);
}

void CollisionWorld::KeepIfOverlapping(int a, int b, std::vector<ContactPair>& pairs) const
{
	if (!geometry::Overlaps(_shapes[static_cast<std::size_t>(a)], _shapes[static_cast<std::size_t>(b)]))
		return;
	const std::uint64_t firstSequence = _proxies[static_cast<std::size_t>(a)].sequence;
	const std::uint64_t secondSequence = _proxies[static_cast<std::size_t>(b)].sequence;
	if (firstSequence < secondSequence)
		pairs.push_back({firstSequence, secondSequence, a, b});
	else
		pairs.push_back({secondSequence, firstSequence, b, a});
}

CollisionWorld::CellEntry CollisionWorld::EntryOf(int id) const
{
	const Packed& packed = _packed[static_cast<std::size_t>(id)];
	// Layers outside 0..31 contact nothing, as 255 does not either.
	return {packed.bounds, packed.body, id,
		static_cast<std::uint8_t>(packed.layer >= 0 && packed.layer < 32 ? packed.layer : 255), packed.trigger};
}

void CollisionWorld::TestEntries(const PhysicsLayers& layers, const CellEntry& first, const CellEntry& second,
	std::vector<ContactPair>& pairs) const
{
	if ((!first.trigger && !second.trigger) || first.body == second.body)
		return;
	if (!BoundsMeet(first.bounds, second.bounds) || !layers.Collides(first.layer, second.layer))
		return;
	KeepIfOverlapping(first.id, second.id, pairs);
}

void CollisionWorld::FindContactPairs(const PhysicsLayers& layers, std::vector<ContactPair>& pairs)
{
	pairs.clear();
	// A collider two cells wide or less on each side is filed once, in the cell of its lowest corner, in one
	// array sorted by cell (a counting sort over the occupied block) so that the search walks memory in order.
	// Two such colliders that overlap sit in the same cell or in neighbouring ones, so each cell meets itself
	// and four of its neighbours. Wider colliders meet the cells they cover and each other apart.
	const CellRect area = _grid.occupied();
	const std::size_t width = area.IsEmpty() ? 0 : static_cast<std::size_t>(area.maxX - area.minX + 1);
	const std::size_t cellCount = static_cast<std::size_t>(area.CellCount());
	auto cellIndex = [&](int x, int z) {
		return static_cast<std::size_t>(z - area.minZ) * width + static_cast<std::size_t>(x - area.minX);
	};
	auto isSmall = [](const CellRect& cells) { return cells.maxX - cells.minX <= 1 && cells.maxZ - cells.minZ <= 1; };
	_cellStarts.assign(cellCount + 1, 0);
	_wide.clear();
	for (std::size_t id = 0; id < _cells.size(); ++id) {
		const CellRect& cells = _cells[id];
		if (cells.IsEmpty())
			continue;
		if (isSmall(cells))
			++_cellStarts[cellIndex(cells.minX, cells.minZ) + 1];
		else
			_wide.push_back(static_cast<int>(id));
	}
	for (std::size_t cell = 0; cell < cellCount; ++cell)
		_cellStarts[cell + 1] += _cellStarts[cell];
	_entries.resize(static_cast<std::size_t>(_cellStarts[cellCount]));
	for (std::size_t id = 0; id < _cells.size(); ++id) {
		const CellRect& cells = _cells[id];
		if (!cells.IsEmpty() && isSmall(cells))
			// The starts serve as fill cursors here; each ends at its cell's end, the next cell's start.
			_entries[static_cast<std::size_t>(_cellStarts[cellIndex(cells.minX, cells.minZ)]++)] = EntryOf(static_cast<int>(id));
	}
	// The entries of a cell, after the fill: from the previous cell's end to its own.
	auto cellEntries = [&](int x, int z) -> std::span<const CellEntry> {
		if (!area.Contains(x, z))
			return {};
		const std::size_t cell = cellIndex(x, z);
		const std::size_t begin = cell == 0 ? 0 : static_cast<std::size_t>(_cellStarts[cell - 1]);
		return {_entries.data() + begin, static_cast<std::size_t>(_cellStarts[cell]) - begin};
	};
	constexpr int Neighbours[4][2] = {{1, 0}, {-1, 1}, {0, 1}, {1, 1}};
	for (int z = area.minZ; z <= area.maxZ && cellCount > 0; ++z)
		for (int x = area.minX; x <= area.maxX; ++x) {
			const std::span<const CellEntry> here = cellEntries(x, z);
			if (here.empty())
				continue;
			for (std::size_t i = 0; i < here.size(); ++i)
				for (std::size_t j = i + 1; j < here.size(); ++j)
					TestEntries(layers, here[i], here[j], pairs);
			for (const auto& [dx, dz] : Neighbours) {
				const std::span<const CellEntry> there = cellEntries(x + dx, z + dz);
				for (const CellEntry& first : here)
					for (const CellEntry& second : there)
						TestEntries(layers, first, second, pairs);
			}
		}
	// A wide collider meets the small ones whose lowest corner lies in its cells or one cell below them.
	for (const int id : _wide) {
		const CellEntry wide = EntryOf(id);
		const CellRect& cells = _cells[static_cast<std::size_t>(id)];
		for (int z = cells.minZ - 1; z <= cells.maxZ; ++z)
			for (int x = cells.minX - 1; x <= cells.maxX; ++x)
				for (const CellEntry& small : cellEntries(x, z))
					TestEntries(layers, wide, small, pairs);
	}
	// Wide colliders meet each other by a sweep along x.
	std::sort(_wide.begin(), _wide.end(), [&](int a, int b) {
		return _packed[static_cast<std::size_t>(a)].bounds.min().x < _packed[static_cast<std::size_t>(b)].bounds.min().x;
	});
	for (std::size_t i = 0; i < _wide.size(); ++i) {
		const CellEntry first = EntryOf(_wide[i]);
		const float reach = first.bounds.max().x;
		for (std::size_t j = i + 1; j < _wide.size(); ++j) {
			const Packed& next = _packed[static_cast<std::size_t>(_wide[j])];
			if (next.bounds.min().x > reach)
				break;
			TestEntries(layers, first, EntryOf(_wide[j]), pairs);
		}
	}
	// Large colliders meet every other collider, and each other once.
	const std::vector<int>& large = _grid.largeItems();
	for (std::size_t i = 0; i < large.size(); ++i)
		for (std::size_t id = 0; id < _proxies.size(); ++id) {
			if (!_proxies[id].filed || static_cast<int>(id) == large[i])
				continue;
			const auto slot = std::find(large.begin(), large.end(), static_cast<int>(id));
			if (slot != large.end() && static_cast<std::size_t>(slot - large.begin()) <= i)
				continue;
			TestPair(layers, large[i], static_cast<int>(id), pairs);
		}
	std::sort(pairs.begin(), pairs.end());
}

std::uint32_t CollisionWorld::NextMark()
{
	if (++_mark == 0) {
		for (Packed& packed : _packed)
			packed.mark = 0;
		_mark = 1;
	}
	return _mark;
}

bool CollisionWorld::TakeCandidate(int id, std::uint32_t mark, LayerMask mask)
{
	Packed& packed = _packed[static_cast<std::size_t>(id)];
	if (packed.mark == mark)
		return false;
	packed.mark = mark;
	return mask.Contains(packed.layer);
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
		const auto hit = geometry::IntersectRay(unitRay, _shapes[static_cast<std::size_t>(id)]);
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
		if (!_packed[static_cast<std::size_t>(id)].bounds.Intersects(swept))
			return;
		const auto hit = geometry::SweepBox(box, unit, maxDistance, _shapes[static_cast<std::size_t>(id)]);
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
		if (!_packed[static_cast<std::size_t>(id)].bounds.Intersects(area) ||
			!geometry::Overlaps(query, _shapes[static_cast<std::size_t>(id)]))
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
