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
/// queries. Shapes are refreshed lazily: a collider is re-read only when a transform on its parent chain,
/// its own settings or the set of bodies changed since it was last read.
class CollisionWorld final {
public:
	/// Returns the proxy id the collider keeps while it is registered.
	int Add(Collider& collider);
	void Remove(int proxy);
	/// Whether `proxy` still holds the registration numbered `sequence`.
	[[nodiscard]] bool IsLive(int proxy, std::uint64_t sequence) const;
	[[nodiscard]] Collider* TryGetCollider(int proxy) const;
	[[nodiscard]] int count() const { return _count; }
	void SetCellSize(float cellSize) { _grid.SetCellSize(cellSize); }
	/// A body appeared or went away: every collider looks up its body again.
	void MarkBodiesChanged() { ++_bodyEpoch; }

	/// Brings every collider's shape, bounds and body up to date with the transforms.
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
		std::uint64_t sequence = 0;
		std::uint64_t poseStamp = 0;
		std::uint64_t topologyStamp = 0;
		std::uint64_t bodyEpoch = 0;
		std::uint32_t shapeVersion = 0;
		std::uint32_t mark = 0;
		WorldShape shape;
		Bounds bounds;
		const void* body = nullptr;
		bool filed = false;
	};

	void Refresh(int id);
	// Starts a query: returns the mark that tells which proxies this query has already tested.
	std::uint32_t NextMark();
	// Tests one proxy at most once per query; true when it is on the mask and not yet tested.
	bool TakeCandidate(int id, std::uint32_t mark, LayerMask mask);
	void InsertByDistance(std::span<RaycastHit> results, int& count, int id, float distance, const Vector3& point,
		const Vector3& normal) const;
	[[nodiscard]] float Reach(std::span<RaycastHit> results, int count, float maxDistance) const;

	std::vector<Proxy> _proxies;
	std::vector<int> _free;
	SpatialGrid _grid;
	std::uint64_t _nextSequence = 1;
	std::uint64_t _bodyEpoch = 1;
	std::uint32_t _mark = 0;
	int _count = 0;
};

}
