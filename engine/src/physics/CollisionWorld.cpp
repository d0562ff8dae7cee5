#include "physics/CollisionWorld.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/GridRayCursor.h"
#include "engine/physics/Rigidbody.h"
#include "physics/ChainStamp.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <iterator>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The pair search's first filter works on blocks of this many neighbouring entries at once.
constexpr std::size_t ReachBlock = 4;
// What a block read of an empty span reads.
constexpr std::array<float, 4 * ReachBlock> NoReach{};

// A bit for each entry of the block at `reach` (four arrays `stride` apart: centres and extents along x,
// then along z) whose reach along x and z meets the probe's, by the same sums as BoundsMeet.
inline unsigned ReachMask(const float* reach, std::size_t stride, float centerX, float extentX, float centerZ, float extentZ)
{
#if defined(__SSE2__)
	const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
	const __m128 offsetX = _mm_and_ps(_mm_sub_ps(_mm_loadu_ps(reach), _mm_set1_ps(centerX)), magnitude);
	const __m128 reachX = _mm_add_ps(_mm_set1_ps(extentX), _mm_loadu_ps(reach + stride));
	const __m128 offsetZ = _mm_and_ps(_mm_sub_ps(_mm_loadu_ps(reach + 2 * stride), _mm_set1_ps(centerZ)), magnitude);
	const __m128 reachZ = _mm_add_ps(_mm_set1_ps(extentZ), _mm_loadu_ps(reach + 3 * stride));
	return static_cast<unsigned>(_mm_movemask_ps(_mm_and_ps(_mm_cmple_ps(offsetX, reachX), _mm_cmple_ps(offsetZ, reachZ))));
#else
	unsigned mask = 0;
	for (std::size_t i = 0; i < ReachBlock; ++i) {
		const bool meets = std::abs(reach[i] - centerX) <= extentX + reach[stride + i] &&
			std::abs(reach[2 * stride + i] - centerZ) <= extentZ + reach[3 * stride + i];
		mask |= static_cast<unsigned>(meets) << i;
	}
	return mask;
#endif
}

// geometry::Overlaps of two world shapes, on their packed form.
inline bool ShapesOverlap(const PackedShape& a, const PackedShape& b)
{
	if (!a.sphere && !b.sphere)
		return geometry::Overlaps(a.box, b.box);
	if (a.sphere && b.sphere)
		return geometry::Overlaps(a.AsSphere(), b.AsSphere());
	return a.sphere ? geometry::Overlaps(b.box, a.AsSphere()) : geometry::Overlaps(a.box, b.AsSphere());
}

// Sorts pairs by registration order. A busy step makes thousands of fresh pairs, and a comparison sort grows
// faster than their number: past a few hundred they are sorted by one key made of both registration numbers,
// a byte at a time from the lowest, each pass stable, and a pass in which every key has the same byte is
// left out.
void SortByRegistration(std::vector<ContactPair>& pairs, std::vector<ContactPair>& scratch)
{
	constexpr std::size_t ComparisonLimit = 256;
	constexpr int DigitBits = 8;
	constexpr std::size_t Buckets = std::size_t{1} << DigitBits;
	std::uint64_t highest = 0;
	for (const ContactPair& pair : pairs)
		highest |= pair.firstSequence | pair.secondSequence;
	const int bits = std::bit_width(highest);
	if (pairs.size() < ComparisonLimit || 2 * bits > 64) {
		std::sort(pairs.begin(), pairs.end());
		return;
	}
	auto keyOf = [bits](const ContactPair& pair) { return pair.firstSequence << bits | pair.secondSequence; };
	const int passes = (2 * bits + DigitBits - 1) / DigitBits;
	std::array<std::array<std::uint32_t, Buckets>, 64 / DigitBits> counts{};
	for (const ContactPair& pair : pairs) {
		const std::uint64_t key = keyOf(pair);
		for (int pass = 0; pass < passes; ++pass)
			++counts[static_cast<std::size_t>(pass)][(key >> (pass * DigitBits)) & (Buckets - 1)];
	}
	scratch.resize(pairs.size());
	const std::uint64_t firstKey = keyOf(pairs.front());
	for (int pass = 0; pass < passes; ++pass) {
		const int shift = pass * DigitBits;
		std::array<std::uint32_t, Buckets>& starts = counts[static_cast<std::size_t>(pass)];
		if (starts[(firstKey >> shift) & (Buckets - 1)] == pairs.size())
			continue;
		std::uint32_t start = 0;
		for (std::uint32_t& count : starts)
			start += std::exchange(count, start);
		for (const ContactPair& pair : pairs)
			scratch[starts[(keyOf(pair) >> shift) & (Buckets - 1)]++] = pair;
		pairs.swap(scratch);
	}
}

}

PackedShape PackedShape::Of(const WorldShape& shape)
{
	PackedShape packed;
	if (shape.kind == WorldShape::Kind::Box) {
		packed.box = shape.box;
	} else {
		packed.box.center = shape.sphere.center;
		packed.box.halfExtents = Vector3(shape.sphere.radius, 0, 0);
		packed.sphere = true;
	}
	return packed;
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
	_packed[static_cast<std::size_t>(id)].sequence = proxy.sequence;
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
	for (int* link = &removed.node->_colliderHead; *link >= 0; link = &_proxies[static_cast<std::size_t>(*link)].nextOnNode)
		if (*link == proxy) {
			*link = removed.nextOnNode;
			break;
		}
	_grid.Remove(proxy);
	StopResting(proxy);
	DropFromMoving(proxy);
	removed = Proxy{};
	_packed[static_cast<std::size_t>(proxy)] = Packed{};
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
			_packed[id].cells = _grid.ItemCells(static_cast<int>(id));
	// The resting side was filed in the old cells.
	ForgetResting();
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
	const WorldShape shape = collider.ComputeWorldShape(transform.localToWorldMatrix());
	_shapes[static_cast<std::size_t>(id)] = PackedShape::Of(shape);
	packed.bounds = shape.WorldBounds();
	const int layer = collider.gameObject().layer();
	packed.layer = static_cast<std::uint8_t>(layer >= 0 && layer < 32 ? layer : 255);
	packed.trigger = collider.isTrigger();
	if (proxy.filed) {
		_grid.Move(id, packed.bounds);
	} else {
		_grid.Insert(id, packed.bounds);
		proxy.filed = true;
	}
	packed.cells = _grid.ItemCells(id);
	StopResting(id);
	MarkMoving(id);
	proxy.refreshedAt = _step;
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
	if (!ShapesOverlap(_shapes[static_cast<std::size_t>(a)], _shapes[static_cast<std::size_t>(b)]))
		return;
	const std::uint64_t firstSequence = _packed[static_cast<std::size_t>(a)].sequence;
	const std::uint64_t secondSequence = _packed[static_cast<std::size_t>(b)].sequence;
	if (firstSequence < secondSequence)
		pairs.push_back({firstSequence, secondSequence, a, b});
	else
		pairs.push_back({secondSequence, firstSequence, b, a});
}

CollisionWorld::CellEntry CollisionWorld::EntryOf(int id) const
{
	const Packed& packed = _packed[static_cast<std::size_t>(id)];
	return {packed.body, packed.sequence, id, packed.bounds.center.y, packed.bounds.extents.y, packed.layer, packed.trigger};
}

void CollisionWorld::TestEntries(const PhysicsLayers& layers, const CellEntry& first, const PackedShape* firstShape,
	const CellEntry& second, const PackedShape* secondShape, std::vector<ContactPair>& pairs) const
{
	if ((!first.trigger && !second.trigger) || first.body == second.body || first.id < 0 || second.id < 0)
		return;
	if (!BoundsMeet(_packed[static_cast<std::size_t>(first.id)].bounds, _packed[static_cast<std::size_t>(second.id)].bounds) ||
		!layers.Collides(first.layer, second.layer))
		return;
	if (!ShapesOverlap(firstShape != nullptr ? *firstShape : _shapes[static_cast<std::size_t>(first.id)],
			secondShape != nullptr ? *secondShape : _shapes[static_cast<std::size_t>(second.id)]))
		return;
	if (first.sequence < second.sequence)
		pairs.push_back({first.sequence, second.sequence, first.id, second.id});
	else
		pairs.push_back({second.sequence, first.sequence, second.id, first.id});
}

void CollisionWorld::TestRuns(
	const PhysicsLayers& layers, const Run& here, const Run& there, std::vector<ContactPair>& pairs) const
{
	for (std::size_t i = 0; i < here.size; ++i)
		for (std::size_t j = 0; j < there.size; ++j)
			TestEntries(layers, here.entries[i], here.shapes != nullptr ? here.shapes + i : nullptr, there.entries[j],
				there.shapes != nullptr ? there.shapes + j : nullptr, pairs);
}

CollisionWorld::Span CollisionWorld::RowSpan(const CellTable& table, int x0, int x1, int z)
{
	const Run run = table.Row(x0, x1, z);
	if (run.size == 0)
		return {&table, NoReach.data(), ReachBlock, 0, 0};
	return SlotSpan(table, static_cast<std::size_t>(run.entries - table.entries.data()),
		static_cast<std::size_t>(run.entries - table.entries.data()) + run.size);
}

CollisionWorld::Span CollisionWorld::SlotSpan(const CellTable& table, std::size_t begin, std::size_t end)
{
	if (begin >= end)
		return {&table, NoReach.data(), ReachBlock, 0, 0};
	return {&table, table.reach.data() + begin, table.reachStride, begin, end - begin};
}

void CollisionWorld::MeetSlot(const CellEntry& entry, std::uint32_t contacts, const CellTable& table, std::size_t slot,
	std::vector<ContactPair>& pairs) const
{
	const CellEntry& other = table.entries[slot];
	if (other.body == entry.body || other.layer >= 32 || ((contacts >> other.layer) & 1U) == 0)
		return;
	if (!(std::abs(other.centerY - entry.centerY) <= entry.extentY + other.extentY))
		return;
	if (!ShapesOverlap(_shapes[static_cast<std::size_t>(entry.id)],
			table.shapes.empty() ? _shapes[static_cast<std::size_t>(other.id)] : table.shapes[slot]))
		return;
	if (entry.sequence < other.sequence)
		pairs.push_back({entry.sequence, other.sequence, entry.id, other.id});
	else
		pairs.push_back({other.sequence, entry.sequence, other.id, entry.id});
}

void CollisionWorld::MeetSpans(const CellEntry& entry, const CellTable& table, std::size_t slot, const Span* spans,
	std::size_t count, std::vector<Reached>& reached)
{
	const float* const own = table.reach.data() + slot;
	const float centerX = own[0];
	const float extentX = own[table.reachStride];
	const float centerZ = own[2 * table.reachStride];
	const float extentZ = own[3 * table.reachStride];
	// Mostly every span fits in one block: the blocks' results are packed into one mask, a bit per
	// candidate whose reach meets, before anything branches on what the candidates hold.
	bool fits = count * ReachBlock <= 64;
	for (std::size_t k = 0; k < count; ++k)
		fits &= spans[k].size <= ReachBlock;
	if (fits) {
		std::uint64_t met = 0;
		for (std::size_t k = 0; k < count; ++k) {
			const Span& span = spans[k];
			const unsigned inSpan = (1U << span.size) - 1U;
			met |= std::uint64_t{ReachMask(span.reach, span.stride, centerX, extentX, centerZ, extentZ) & inSpan} << (k * ReachBlock);
		}
		while (met != 0) {
			const int bit = std::countr_zero(met);
			met &= met - 1;
			const Span& span = spans[static_cast<std::size_t>(bit) / ReachBlock];
			reached.push_back({&entry, span.table, span.begin + static_cast<std::size_t>(bit) % ReachBlock});
		}
		return;
	}
	for (std::size_t k = 0; k < count; ++k) {
		const Span& span = spans[k];
		for (std::size_t first = 0; first < span.size; first += ReachBlock) {
			const std::size_t left = span.size - first;
			const unsigned inSpan = left >= ReachBlock ? (1U << ReachBlock) - 1U : (1U << left) - 1U;
			unsigned met = ReachMask(span.reach + first, span.stride, centerX, extentX, centerZ, extentZ) & inSpan;
			while (met != 0) {
				const int bit = std::countr_zero(met);
				met &= met - 1;
				reached.push_back({&entry, span.table, span.begin + first + static_cast<std::size_t>(bit)});
			}
		}
	}
}

CollisionWorld::Size CollisionWorld::SizeOf(int id) const
{
	const CellRect& cells = _packed[static_cast<std::size_t>(id)].cells;
	if (cells.IsEmpty())
		return Size::Large;
	return cells.maxX - cells.minX <= 1 && cells.maxZ - cells.minZ <= 1 ? Size::Small : Size::Wide;
}

void CollisionWorld::BuildSide(Side& side, const std::vector<int>& ids, bool resting)
{
	CellRect area;
	_sideTriggers.clear();
	_sideSolids.clear();
	for (const int id : ids) {
		const CellRect& cells = _packed[static_cast<std::size_t>(id)].cells;
		area = area.Union({cells.minX, cells.minZ, cells.minX, cells.minZ});
		(_packed[static_cast<std::size_t>(id)].trigger ? _sideTriggers : _sideSolids).push_back(id);
	}
	BuildTable(side.triggers, area, _sideTriggers, resting);
	BuildTable(side.solids, area, _sideSolids, resting);
}

void CollisionWorld::BuildTable(CellTable& table, const CellRect& area, const std::vector<int>& ids, bool resting)
{
	// A counting sort over the block the colliders' lowest corners cover, so that the search walks memory
	// in cell order.
	table.area = area;
	table.width = area.IsEmpty() ? 0 : static_cast<std::size_t>(area.maxX - area.minX + 1);
	const std::size_t cellCount = static_cast<std::size_t>(area.CellCount());
	table.ends.assign(cellCount + 1, 0);
	for (const int id : ids) {
		const CellRect& cells = _packed[static_cast<std::size_t>(id)].cells;
		++table.ends[table.IndexOf(cells.minX, cells.minZ) + 1];
	}
	table.occupied.resize(cellCount);
	std::size_t occupied = 0;
	for (std::size_t cell = 0; cell < cellCount; ++cell) {
		table.occupied[occupied] = static_cast<int>(cell);
		occupied += table.ends[cell + 1] != 0 ? 1 : 0;
		table.ends[cell + 1] += table.ends[cell];
	}
	table.occupied.resize(occupied);
	table.entries.resize(ids.size());
	table.shapes.resize(resting ? ids.size() : 0);
	table.reachStride = ids.size() + ReachBlock;
	table.reach.resize(4 * table.reachStride);
	float* const reach = table.reach.data();
	const std::size_t stride = table.reachStride;
	for (const int id : ids) {
		const CellRect& cells = _packed[static_cast<std::size_t>(id)].cells;
		// The starts serve as fill cursors here; each ends at its cell's end.
		const int slot = table.ends[table.IndexOf(cells.minX, cells.minZ)]++;
		table.entries[static_cast<std::size_t>(slot)] = EntryOf(id);
		const Bounds& bounds = _packed[static_cast<std::size_t>(id)].bounds;
		const std::size_t at = static_cast<std::size_t>(slot);
		reach[at] = bounds.center.x;
		reach[stride + at] = bounds.extents.x;
		reach[2 * stride + at] = bounds.center.z;
		reach[3 * stride + at] = bounds.extents.z;
		if (resting) {
			table.shapes[static_cast<std::size_t>(slot)] = _shapes[static_cast<std::size_t>(id)];
			Proxy& proxy = _proxies[static_cast<std::size_t>(id)];
			proxy.restSlot = slot;
			proxy.restTrigger = _packed[static_cast<std::size_t>(id)].trigger;
		}
	}
}

void CollisionWorld::MarkMoving(int id)
{
	Proxy& proxy = _proxies[static_cast<std::size_t>(id)];
	if (proxy.movingSlot >= 0)
		return;
	proxy.movingSlot = static_cast<int>(_moving.size());
	_moving.push_back(id);
}

void CollisionWorld::DropFromMoving(int id)
{
	Proxy& proxy = _proxies[static_cast<std::size_t>(id)];
	if (proxy.movingSlot < 0)
		return;
	_moving[static_cast<std::size_t>(proxy.movingSlot)] = -1;
	proxy.movingSlot = -1;
	// Colliders switched off and on many times between two steps must not grow the list without end.
	if (++_movingHoles * 2 > _moving.size())
		CompactMoving();
}

void CollisionWorld::CompactMoving()
{
	if (_movingHoles == 0)
		return;
	std::size_t kept = 0;
	for (const int id : _moving) {
		if (id < 0)
			continue;
		_proxies[static_cast<std::size_t>(id)].movingSlot = static_cast<int>(kept);
		_moving[kept++] = id;
	}
	_moving.resize(kept);
	_movingHoles = 0;
}

void CollisionWorld::StopResting(int id)
{
	Proxy& proxy = _proxies[static_cast<std::size_t>(id)];
	if (!proxy.resting)
		return;
	proxy.resting = false;
	if (proxy.restSlot >= 0) {
		// Meets nothing from now on: bounds that reach nowhere and a layer that contacts no layer.
		CellTable& table = proxy.restTrigger ? _restSide.triggers : _restSide.solids;
		CellEntry& entry = table.entries[static_cast<std::size_t>(proxy.restSlot)];
		entry.extentY = -1.0e30F;
		entry.layer = 255;
		entry.trigger = false;
		entry.id = -1;
		const std::size_t slot = static_cast<std::size_t>(proxy.restSlot);
		table.reach[table.reachStride + slot] = -1.0e30F;
		table.reach[3 * table.reachStride + slot] = -1.0e30F;
		proxy.restSlot = -1;
	}
	++_restDead;
	--_restCount;
	_restPairsStale = true;
}

void CollisionWorld::ForgetResting()
{
	for (std::size_t id = 0; id < _proxies.size(); ++id) {
		Proxy& proxy = _proxies[id];
		if (!proxy.resting)
			continue;
		proxy.resting = false;
		proxy.restSlot = -1;
		MarkMoving(static_cast<int>(id));
	}
	_restSide = Side{};
	_restWide.clear();
	_restLarge.clear();
	_restPairs.clear();
	_restPairsStale = false;
	_restDead = 0;
	_restCount = 0;
}

void CollisionWorld::FindContactPairs(const PhysicsLayers& layers, std::vector<ContactPair>& pairs)
{
	Sync();
	++_step;
	// The kept pairs were worked out under the layer table of their time.
	if (layers.version() != _restLayersVersion) {
		ForgetResting();
		_restLayersVersion = layers.version();
	}
	if (_restPairsStale) {
		std::erase_if(_restPairs, [&](const ContactPair& pair) {
			const Proxy& first = _proxies[static_cast<std::size_t>(pair.first)];
			const Proxy& second = _proxies[static_cast<std::size_t>(pair.second)];
			return !first.resting || !second.resting || first.sequence != pair.firstSequence ||
				second.sequence != pair.secondSequence;
		});
		_restPairsStale = false;
	}
	FindFreshPairs(layers);
	SortByRegistration(_fresh, _sortScratch);
	pairs.clear();
	pairs.reserve(_restPairs.size() + _fresh.size());
	std::merge(_restPairs.begin(), _restPairs.end(), _fresh.begin(), _fresh.end(), std::back_inserter(pairs));
	SettleStillColliders(pairs);
}

void CollisionWorld::FindFreshPairs(const PhysicsLayers& layers)
{
	_fresh.clear();
	// Which layers contact which, read from the table only when it changes.
	if (&layers != _contactsOf || layers.version() != _contactsVersion) {
		_contacts.fill(0);
		for (int a = 0; a < PhysicsLayers::MaxLayers; ++a)
			for (int b = 0; b < PhysicsLayers::MaxLayers; ++b)
				if (layers.Collides(a, b))
					_contacts[static_cast<std::size_t>(a)] |= 1U << static_cast<unsigned>(b);
		_contactsOf = &layers;
		_contactsVersion = layers.version();
	}
	_movingSmall.clear();
	_movingWide.clear();
	_movingLarge.clear();
	CompactMoving();
	for (const int id : _moving)
		switch (SizeOf(id)) {
		case Size::Small: _movingSmall.push_back(id); break;
		case Size::Wide: _movingWide.push_back(id); break;
		case Size::Large: _movingLarge.push_back(id); break;
		}
	BuildSide(_movingSide, _movingSmall, false);
	const Side& moving = _movingSide;
	const Side& rest = _restSide;
	auto testAll = [&](const Run& here, const Run& there) { TestRuns(layers, here, there, _fresh); };

	// A collider two cells wide or less on each side is filed in the cell of its lowest corner. Two such
	// colliders that overlap sit in the same cell or in neighbouring ones, so a cell of moving ones meets
	// itself and four of its moving neighbours (the next one along x and three in the next row, so each pair
	// of cells once), and all nine resting cells around (three runs of three side by side). The triggers of
	// a cell meet everything there; its other colliders only the triggers.
	const CellTable& movingTriggers = moving.triggers;
	const CellTable& movingSolids = moving.solids;
	const CellRect area = movingTriggers.area;
	const int width = static_cast<int>(movingTriggers.width);
	auto beginOf = [](const CellTable& table, int cell) {
		return cell == 0 ? std::size_t{0} : static_cast<std::size_t>(table.ends[static_cast<std::size_t>(cell - 1)]);
	};
	// Only the cells that hold a moving collider are visited, each moving collider once: the reach along x
	// and z of all its candidates is tested first, and what met is tested further after the walk.
	std::array<Span, 12> spans;
	_reached.clear();
	for (const int cell : movingTriggers.occupied) {
		const int x = area.minX + cell % width;
		const int z = area.minZ + cell / width;
		const std::size_t begin = beginOf(movingTriggers, cell);
		const std::size_t end = static_cast<std::size_t>(movingTriggers.ends[static_cast<std::size_t>(cell)]);
		spans[1] = RowSpan(movingSolids, x, x, z);
		spans[2] = RowSpan(movingTriggers, x + 1, x + 1, z);
		spans[3] = RowSpan(movingSolids, x + 1, x + 1, z);
		spans[4] = RowSpan(movingTriggers, x - 1, x + 1, z + 1);
		spans[5] = RowSpan(movingSolids, x - 1, x + 1, z + 1);
		for (int dz = -1; dz <= 1; ++dz) {
			spans[static_cast<std::size_t>(7 + dz)] = RowSpan(rest.triggers, x - 1, x + 1, z + dz);
			spans[static_cast<std::size_t>(10 + dz)] = RowSpan(rest.solids, x - 1, x + 1, z + dz);
		}
		for (std::size_t slot = begin; slot < end; ++slot) {
			spans[0] = SlotSpan(movingTriggers, slot + 1, end);
			MeetSpans(movingTriggers.entries[slot], movingTriggers, slot, spans.data(), 12, _reached);
		}
	}
	for (const int cell : movingSolids.occupied) {
		const int x = area.minX + cell % width;
		const int z = area.minZ + cell / width;
		const std::size_t begin = beginOf(movingSolids, cell);
		const std::size_t end = static_cast<std::size_t>(movingSolids.ends[static_cast<std::size_t>(cell)]);
		spans[0] = RowSpan(movingTriggers, x + 1, x + 1, z);
		spans[1] = RowSpan(movingTriggers, x - 1, x + 1, z + 1);
		for (int dz = -1; dz <= 1; ++dz)
			spans[static_cast<std::size_t>(3 + dz)] = RowSpan(rest.triggers, x - 1, x + 1, z + dz);
		for (std::size_t slot = begin; slot < end; ++slot)
			MeetSpans(movingSolids.entries[slot], movingSolids, slot, spans.data(), 5, _reached);
	}
	// The candidates that met lie scattered in the tables: each is asked for a few ahead of its test.
	constexpr std::size_t Ahead = 8;
	for (std::size_t i = 0; i < _reached.size(); ++i) {
		if (i + Ahead < _reached.size()) {
			const Reached& next = _reached[i + Ahead];
			__builtin_prefetch(next.table->entries.data() + next.slot);
			if (!next.table->shapes.empty())
				__builtin_prefetch(next.table->shapes.data() + next.slot);
			__builtin_prefetch(_shapes.data() + next.entry->id);
		}
		const Reached& met = _reached[i];
		MeetSlot(*met.entry, _contacts[met.entry->layer], *met.table, met.slot, _fresh);
	}

	// A wide collider meets the small ones whose lowest corner lies in its cells or one cell below them: a
	// moving one meets both sides, a resting one the moving side.
	auto meetSmall = [&](int id, const Side& side) {
		const CellEntry wide = EntryOf(id);
		const Run run{&wide, nullptr, 1};
		const CellRect& cells = _packed[static_cast<std::size_t>(id)].cells;
		for (int z = cells.minZ - 1; z <= cells.maxZ; ++z) {
			testAll(run, side.triggers.Row(cells.minX - 1, cells.maxX, z));
			if (wide.trigger)
				testAll(run, side.solids.Row(cells.minX - 1, cells.maxX, z));
		}
	};
	for (const int id : _movingWide) {
		meetSmall(id, moving);
		meetSmall(id, rest);
	}
	for (const int id : _restWide)
		if (_proxies[static_cast<std::size_t>(id)].resting)
			meetSmall(id, moving);

	// Wide colliders meet each other by a sweep along x, leaving the pairs of two resting ones out.
	_wideSweep.assign(_movingWide.begin(), _movingWide.end());
	for (const int id : _restWide)
		if (_proxies[static_cast<std::size_t>(id)].resting)
			_wideSweep.push_back(id);
	if (!_movingWide.empty()) {
		std::sort(_wideSweep.begin(), _wideSweep.end(), [&](int a, int b) {
			return _packed[static_cast<std::size_t>(a)].bounds.min().x < _packed[static_cast<std::size_t>(b)].bounds.min().x;
		});
		for (std::size_t i = 0; i < _wideSweep.size(); ++i) {
			const bool firstRests = _proxies[static_cast<std::size_t>(_wideSweep[i])].resting;
			const CellEntry first = EntryOf(_wideSweep[i]);
			const float reach = _packed[static_cast<std::size_t>(_wideSweep[i])].bounds.max().x;
			for (std::size_t j = i + 1; j < _wideSweep.size(); ++j) {
				const Packed& next = _packed[static_cast<std::size_t>(_wideSweep[j])];
				if (next.bounds.min().x > reach)
					break;
				if (firstRests && _proxies[static_cast<std::size_t>(_wideSweep[j])].resting)
					continue;
				TestEntries(layers, first, nullptr, EntryOf(_wideSweep[j]), nullptr, _fresh);
			}
		}
	}

	// A moving large collider meets every other collider (moving large ones once); a resting one meets the
	// moving colliders that are not large.
	for (std::size_t i = 0; i < _movingLarge.size(); ++i) {
		const int large = _movingLarge[i];
		for (std::size_t j = i + 1; j < _movingLarge.size(); ++j)
			TestPair(layers, large, _movingLarge[j], _fresh);
		for (std::size_t id = 0; id < _proxies.size(); ++id) {
			const Proxy& other = _proxies[id];
			if (!other.filed || (!other.resting && SizeOf(static_cast<int>(id)) == Size::Large))
				continue;
			TestPair(layers, large, static_cast<int>(id), _fresh);
		}
	}
	for (const int large : _restLarge) {
		if (!_proxies[static_cast<std::size_t>(large)].resting)
			continue;
		for (const int id : _movingSmall)
			TestPair(layers, large, id, _fresh);
		for (const int id : _movingWide)
			TestPair(layers, large, id, _fresh);
	}
}

void CollisionWorld::SettleStillColliders(const std::vector<ContactPair>& pairs)
{
	// Filing the resting side costs a pass over every collider, so it happens at most this often, and a
	// collider must have stood still for a while to join.
	constexpr std::uint32_t SettleInterval = 16;
	constexpr std::uint32_t StillSteps = 8;
	if (_step - _restFiledAt < SettleInterval || _step - _stillCheckedAt < SettleInterval)
		return;
	// The look for still colliders reads every moving one, scattered: after one that finds nothing to do,
	// the next waits as long as a filing would.
	_stillCheckedAt = _step;
	_scratchIds.clear();
	CompactMoving();
	for (const int id : _moving)
		if (_step - _proxies[static_cast<std::size_t>(id)].refreshedAt > StillSteps)
			_scratchIds.push_back(id);
	if (_scratchIds.empty() && _restDead * 4 <= _restCount)
		return;
	_restFiledAt = _step;
	for (const int id : _scratchIds) {
		DropFromMoving(id);
		_proxies[static_cast<std::size_t>(id)].resting = true;
	}
	_scratchIds.clear();
	_restWide.clear();
	_restLarge.clear();
	_restCount = 0;
	for (std::size_t id = 0; id < _proxies.size(); ++id) {
		Proxy& proxy = _proxies[id];
		if (!proxy.resting)
			continue;
		++_restCount;
		proxy.restSlot = -1;
		switch (SizeOf(static_cast<int>(id))) {
		case Size::Small: _scratchIds.push_back(static_cast<int>(id)); break;
		case Size::Wide: _restWide.push_back(static_cast<int>(id)); break;
		case Size::Large: _restLarge.push_back(static_cast<int>(id)); break;
		}
	}
	BuildSide(_restSide, _scratchIds, true);
	_restDead = 0;
	// This step's pairs are those of the colliders as they stand, so the ones between two resting colliders
	// hold until one of them leaves.
	_restPairs.clear();
	for (const ContactPair& pair : pairs)
		if (_proxies[static_cast<std::size_t>(pair.first)].resting && _proxies[static_cast<std::size_t>(pair.second)].resting)
			_restPairs.push_back(pair);
	_restPairsStale = false;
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

void CollisionWorld::InsertByDistance(
	std::span<RaycastHit> results, int& count, int id, float distance, const Vector3& point, const Vector3& normal) const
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
		const PackedShape& shape = _shapes[static_cast<std::size_t>(id)];
		const auto hit =
			shape.sphere ? geometry::IntersectRay(unitRay, shape.AsSphere()) : geometry::IntersectRay(unitRay, shape.box);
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
		for (const int id : _grid.TryGetCell(cell->x, cell->z))
			test(id);
	}
	return count;
}

int CollisionWorld::BoxCast(
	const OrientedBox& box, const Vector3& direction, std::span<RaycastHit> results, float maxDistance, LayerMask mask)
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
		const PackedShape& shape = _shapes[static_cast<std::size_t>(id)];
		const auto hit = shape.sphere ? geometry::SweepBox(box, unit, maxDistance, shape.AsSphere())
									  : geometry::SweepBox(box, unit, maxDistance, shape.box);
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
	const PackedShape query = PackedShape::Of({WorldShape::Kind::Box, box, {}});
	const Bounds area = box.WorldBounds();
	const std::uint32_t mark = NextMark();
	auto sequenceAt = [&](std::size_t slot) { return _proxies[static_cast<std::size_t>(results[slot].Get()->_proxy)].sequence; };
	std::size_t count = 0;
	_grid.ForEachNear(area, [&](int id) {
		if (!TakeCandidate(id, mark, mask))
			return;
		const Proxy& proxy = _proxies[static_cast<std::size_t>(id)];
		if (!_packed[static_cast<std::size_t>(id)].bounds.Intersects(area) ||
			!ShapesOverlap(query, _shapes[static_cast<std::size_t>(id)]))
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
