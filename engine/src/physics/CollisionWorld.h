#pragma once
#include "engine/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shapes.h"
#include "engine/physics/SpatialGrid.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Collider;
class Transform;

/// Two overlapping colliders that report contacts, the older registration first.
struct ContactPair {
	std::uint64_t firstSequence = 0;
	std::uint64_t secondSequence = 0;
	int first = -1;
	int second = -1;

	bool operator<(const ContactPair& other) const
	{
		return firstSequence != other.firstSequence ? firstSequence < other.firstSequence
													: secondSequence < other.secondSequence;
	}
	bool SameAs(const ContactPair& other) const
	{
		return firstSequence == other.firstSequence && secondSequence == other.secondSequence;
	}
};

/// The registered colliders with their cached world shapes, the broad phase over them, and the exact
/// queries. Nothing is re-read on its own: a write to a transform marks the colliders under it, and so do
/// changes to a collider's settings, its object's layer and the bodies above it. Sync re-reads only those.
class CollisionWorld final {
public:
	/// Returns the proxy id the collider keeps while it is registered.
	int Add(Collider& collider);
	void Remove(int proxy);
	/// Whether `proxy` still holds the registration numbered `sequence`.
	[[nodiscard]] bool IsLive(int proxy, std::uint64_t sequence) const;
	[[nodiscard]] Collider* TryGetCollider(int proxy) const;
	[[nodiscard]] int count() const { return _count; }
	void SetCellSize(float cellSize);

	/// The transform of the colliders chained from `head` (see Transform) or one of its parents moved.
	void MarkMoved(int head);
	/// A collider's own settings or its object's layer changed.
	void MarkChanged(int proxy);
	/// A body appeared on or left `root`: the colliders on it and below look up their body again.
	void MarkBodiesChangedUnder(const Transform& root);

	/// Brings the marked colliders' shapes, bounds, layers and bodies up to date.
	void Sync();
	/// Replaces `pairs` with this moment's contact pairs, sorted by registration order.
	void FindContactPairs(const PhysicsLayers& layers, std::vector<ContactPair>& pairs);

	int Raycast(const Ray& ray, std::span<RaycastHit> results, float maxDistance, LayerMask mask);
	int BoxCast(const OrientedBox& box, const Vector3& direction, std::span<RaycastHit> results, float maxDistance,
		LayerMask mask);
	int OverlapBox(const OrientedBox& box, std::span<Ref<Collider>> results, LayerMask mask);

private:
	struct Proxy {
		Collider* collider = nullptr;
		Transform* node = nullptr;
		std::uint64_t sequence = 0;
		std::uint64_t topologyStamp = 0;
		int nextOnNode = -1;
		bool filed = false;
		bool queued = false;
		bool bodyStale = true;
	};
	// What the pair search and the query filters read, packed apart from the shapes.
	struct Packed {
		Bounds bounds;
		const void* body = nullptr;
		std::uint32_t mark = 0;
		int layer = 0;
		bool trigger = false;
	};

	// One collider in the pair search's array: everything its filters read, side by side.
	struct CellEntry {
		Bounds bounds;
		const void* body = nullptr;
		int id = -1;
		std::uint8_t layer = 0;
		bool trigger = false;
	};

	void Queue(int id);
	[[nodiscard]] CellEntry EntryOf(int id) const;
	// The pair search's test of two filed colliders: filters first, then their exact shapes.
	void TestEntries(const PhysicsLayers& layers, const CellEntry& first, const CellEntry& second,
		std::vector<ContactPair>& pairs) const;
	// Whether two colliders report a contact, from their packed data and then their exact shapes.
	void TestPair(const PhysicsLayers& layers, int a, int b, std::vector<ContactPair>& pairs) const;
	// The exact test of two colliders that passed the packed filters; keeps the pair when they overlap.
	void KeepIfOverlapping(int a, int b, std::vector<ContactPair>& pairs) const;
	void Refresh(int id);
	// Starts a query: returns the mark that tells which proxies this query has already tested.
	std::uint32_t NextMark();
	// Tests one proxy at most once per query; true when it is on the mask and not yet tested.
	bool TakeCandidate(int id, std::uint32_t mark, LayerMask mask);
	void InsertByDistance(std::span<RaycastHit> results, int& count, int id, float distance, const Vector3& point,
		const Vector3& normal) const;
	[[nodiscard]] float Reach(std::span<RaycastHit> results, int count, float maxDistance) const;

	std::vector<Proxy> _proxies;
	std::vector<Packed> _packed;
	// The grid cells each sits in (empty for a large collider, or one not yet filed), apart so that the
	// pair search's counting pass reads nothing else.
	std::vector<CellRect> _cells;
	// The world shapes by proxy id, apart so that the exact tests read nothing else.
	std::vector<WorldShape> _shapes;
	std::vector<int> _free;
	std::vector<int> _queued;
	// The pair search's flat copy of the grid: entries sorted by cell, and where each cell starts.
	std::vector<CellEntry> _entries;
	std::vector<int> _cellStarts;
	// The colliders wider than two cells on a side, met apart by the pair search.
	std::vector<int> _wide;
	SpatialGrid _grid;
	std::uint64_t _nextSequence = 1;
	std::uint32_t _mark = 0;
	int _count = 0;
};

}
