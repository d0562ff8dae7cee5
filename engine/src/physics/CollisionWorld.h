#pragma once
#include "engine/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shapes.h"
#include "engine/physics/SpatialGrid.h"

#include <array>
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
		return firstSequence != other.firstSequence ? firstSequence < other.firstSequence : secondSequence < other.secondSequence;
	}
	bool SameAs(const ContactPair& other) const
	{
		return firstSequence == other.firstSequence && secondSequence == other.secondSequence;
	}
};

/// A collider's world shape in one cache line, as the pair search and the queries read it: a box, or a
/// sphere kept as its centre with its radius in the first half extent (the exact tests of a step read
/// thousands of them, scattered, and a shape read whole from one line costs one miss rather than two).
struct alignas(64) PackedShape {
	OrientedBox box;
	bool sphere = false;

	[[nodiscard]] static PackedShape Of(const WorldShape& shape);
	[[nodiscard]] Sphere AsSphere() const { return {box.center, box.halfExtents.x}; }
};
static_assert(sizeof(PackedShape) == 64, "a packed shape fills one cache line");

/// The registered colliders with their cached world shapes, the broad phase over them, and the exact
/// queries. Nothing is re-read on its own: a write to a transform marks the colliders under it, and so do
/// changes to a collider's settings, its object's layer and the bodies above it. Sync re-reads only those.
///
/// The pair search splits the colliders in two: those re-read lately ("moving") and those that have stood
/// still for a while ("resting"). The resting ones stay filed between steps, with the contact pairs among
/// them kept, since two colliders that were not re-read cannot have begun or stopped touching; each step
/// only tests pairs with a moving collider. A resting collider that is re-read or removed leaves the
/// resting set at once, and colliders that stood still join it, in batches, every few steps.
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
	int BoxCast(
		const OrientedBox& box, const Vector3& direction, std::span<RaycastHit> results, float maxDistance, LayerMask mask);
	int OverlapBox(const OrientedBox& box, std::span<Ref<Collider>> results, LayerMask mask);

private:
	// One cache line each, as every re-read and every step's marks read one proxy among thousands.
	struct alignas(64) Proxy {
		Collider* collider = nullptr;
		Transform* node = nullptr;
		std::uint64_t sequence = 0;
		std::uint64_t topologyStamp = 0;
		int nextOnNode = -1;
		// Its place in _moving, or -1.
		int movingSlot = -1;
		// Its place in the resting table's entries, or -1 (resting wide or large ones, and moving ones).
		int restSlot = -1;
		// The pair search (counted in steps) at which it was last re-read.
		std::uint32_t refreshedAt = 0;
		bool filed = false;
		bool queued = false;
		bool bodyStale = true;
		bool resting = false;
		// Which resting table holds its slot.
		bool restTrigger = false;
	};
	// What the pair search and the query filters read of a collider, in one cache line apart from the
	// shapes: filing a moving collider for the step reads this record only.
	struct alignas(64) Packed {
		Bounds bounds;
		const void* body = nullptr;
		// Its registration number, as the proxy holds it.
		std::uint64_t sequence = 0;
		// The grid cells it sits in (empty for a large collider, or one not yet filed).
		CellRect cells;
		std::uint32_t mark = 0;
		// Its object's layer; 255 for one outside 0..31, which contacts nothing and is on no mask.
		std::uint8_t layer = 0;
		bool trigger = false;
	};
	static_assert(sizeof(Packed) == 64, "a collider's packed record fills one cache line");

	// One collider in the pair search's array: what the filters after the reach along x and z read, in half
	// a cache line (the reach itself is in the table's reach arrays, the full bounds in the packed record).
	struct alignas(32) CellEntry {
		const void* body = nullptr;
		std::uint64_t sequence = 0;
		// -1 for a resting entry whose collider left the resting set.
		int id = -1;
		float centerY = 0.0F;
		float extentY = 0.0F;
		std::uint8_t layer = 0;
		bool trigger = false;
	};
	static_assert(sizeof(CellEntry) == 32, "two entries share a cache line");
	// Entries side by side with their world shapes (for resting ones, so that the exact tests read nearby
	// memory too; null for moving ones, whose shapes are read by id where a test needs them).
	struct Run {
		const CellEntry* entries = nullptr;
		const PackedShape* shapes = nullptr;
		std::size_t size = 0;
	};

	// Colliders filed in a block of cells by the cell of their lowest corner: the entries and their shapes
	// sorted by cell, and where each cell's entries end.
	struct CellTable {
		CellRect area;
		std::size_t width = 0;
		std::vector<CellEntry> entries;
		std::vector<PackedShape> shapes;
		std::vector<int> ends;
		// The entries' centres and extents along x and z, in four arrays of `reachStride` one after the
		// other, so that the walk's first filter reads a block of neighbours in one go; each array is padded
		// by a block, so that a block read from the last entries stays inside.
		std::vector<float> reach;
		std::size_t reachStride = 0;
		// The cells that hold entries, in order, by index.
		std::vector<int> occupied;

		[[nodiscard]] std::size_t IndexOf(int x, int z) const
		{
			return static_cast<std::size_t>(z - area.minZ) * width + static_cast<std::size_t>(x - area.minX);
		}
		[[nodiscard]] Run At(int x, int z) const { return Row(x, x, z); }
		// The entries of cells x0 to x1 of row z, which lie side by side.
		[[nodiscard]] Run Row(int x0, int x1, int z) const
		{
			if (z < area.minZ || z > area.maxZ)
				return {};
			x0 = x0 > area.minX ? x0 : area.minX;
			x1 = x1 < area.maxX ? x1 : area.maxX;
			if (x0 > x1)
				return {};
			const std::size_t first = IndexOf(x0, z);
			const std::size_t begin = first == 0 ? 0 : static_cast<std::size_t>(ends[first - 1]);
			return {entries.data() + begin, shapes.empty() ? nullptr : shapes.data() + begin,
				static_cast<std::size_t>(ends[IndexOf(x1, z)]) - begin};
		}
	};
	// One side of the pair search, its triggers and its other colliders filed apart over the same block,
	// so that two colliders neither of which is a trigger are never even compared.
	struct Side {
		CellTable triggers;
		CellTable solids;
	};
	enum class Size : std::uint8_t { Small, Wide, Large };

	void Queue(int id);
	[[nodiscard]] CellEntry EntryOf(int id) const;
	[[nodiscard]] Size SizeOf(int id) const;
	// Files the given small colliders into `side`; with `resting`, each remembers its slot.
	void BuildSide(Side& side, const std::vector<int>& ids, bool resting);
	// A resting table keeps copies of the shapes; a moving one, rebuilt every step, does not.
	void BuildTable(CellTable& table, const CellRect& area, const std::vector<int>& ids, bool resting);
	// Every pair with at least one moving collider, into _fresh (unsorted).
	void FindFreshPairs(const PhysicsLayers& layers);
	// The moving collider joins the moving list when it is not on it yet.
	void MarkMoving(int id);
	// Leaves a hole in the moving list, closed by the next CompactMoving.
	void DropFromMoving(int id);
	// Closes the moving list's holes, keeping its order.
	void CompactMoving();
	// A resting collider leaves the resting set: its entry stops meeting anything and the kept pairs are
	// checked again before the next use.
	void StopResting(int id);
	// Every resting collider becomes a moving one and the kept pairs are dropped.
	void ForgetResting();
	// Files the colliders that stood still into the resting set, keeping this step's pairs among resting
	// ones; does nothing when too few would change.
	void SettleStillColliders(const std::vector<ContactPair>& pairs);
	// The pair search's test of two filed colliders: filters first, then their exact shapes.
	// A null shape is read by the entry's id.
	void TestEntries(const PhysicsLayers& layers, const CellEntry& first, const PackedShape* firstShape, const CellEntry& second,
		const PackedShape* secondShape, std::vector<ContactPair>& pairs) const;
	// Where a moving entry's candidates lie: `size` entries of `table` from `begin`, whose reach along x
	// and z starts at `reach`, four arrays `stride` apart.
	struct Span {
		const CellTable* table = nullptr;
		const float* reach = nullptr;
		std::size_t stride = 0;
		std::size_t begin = 0;
		std::size_t size = 0;
	};
	// The entries of cells x0 to x1 of row z of `table`, or the entries of one cell from `begin` on.
	[[nodiscard]] static Span RowSpan(const CellTable& table, int x0, int x1, int z);
	[[nodiscard]] static Span SlotSpan(const CellTable& table, std::size_t begin, std::size_t end);
	// A moving entry and a candidate whose reach along x and z meets its own.
	struct Reached {
		const CellEntry* entry = nullptr;
		const CellTable* table = nullptr;
		std::size_t slot = 0;
	};
	// The pair search's first filter of one moving entry (`slot` of `table`) against every entry of `spans`:
	// the reach along x and z of a block of each span at once; what meets goes to `reached`.
	static void MeetSpans(const CellEntry& entry, const CellTable& table, std::size_t slot, const Span* spans, std::size_t count,
		std::vector<Reached>& reached);
	// The filters after the reach along x and z, then the exact test, of a moving entry and `slot` of `table`.
	void MeetSlot(const CellEntry& entry, std::uint32_t contacts, const CellTable& table, std::size_t slot,
		std::vector<ContactPair>& pairs) const;
	// Every pair of one entry of `here` and one of `there`.
	void TestRuns(const PhysicsLayers& layers, const Run& here, const Run& there, std::vector<ContactPair>& pairs) const;
	// Whether two colliders report a contact, from their packed data and then their exact shapes.
	void TestPair(const PhysicsLayers& layers, int a, int b, std::vector<ContactPair>& pairs) const;
	// The exact test of two colliders that passed the packed filters; keeps the pair when they overlap.
	void KeepIfOverlapping(int a, int b, std::vector<ContactPair>& pairs) const;
	void Refresh(int id);
	// Starts a query: returns the mark that tells which proxies this query has already tested.
	std::uint32_t NextMark();
	// Tests one proxy at most once per query; true when it is on the mask and not yet tested.
	bool TakeCandidate(int id, std::uint32_t mark, LayerMask mask);
	void InsertByDistance(
		std::span<RaycastHit> results, int& count, int id, float distance, const Vector3& point, const Vector3& normal) const;
	[[nodiscard]] float Reach(std::span<RaycastHit> results, int count, float maxDistance) const;

	std::vector<Proxy> _proxies;
	std::vector<Packed> _packed;
	// The world shapes by proxy id, apart so that the exact tests read nothing else.
	std::vector<PackedShape> _shapes;
	std::vector<int> _free;
	std::vector<int> _queued;
	// The pair search's two sides. Moving colliders are filed anew every step; resting ones when the
	// resting set changes.
	// The moving colliders in the order they began to move (those that left are closed up in order, not
	// swapped with the last, so that colliders registered side by side are read side by side each step),
	// with -1 where one left since the last CompactMoving.
	std::vector<int> _moving;
	std::size_t _movingHoles = 0;
	Side _movingSide;
	std::vector<int> _movingSmall;
	std::vector<int> _movingWide;
	std::vector<int> _movingLarge;
	Side _restSide;
	// Resting colliders wider than two cells on a side, and large ones (those that left stay listed and are
	// skipped until the next filing).
	std::vector<int> _restWide;
	std::vector<int> _restLarge;
	// The contact pairs among resting colliders, sorted, and whether one of them may have left since.
	std::vector<ContactPair> _restPairs;
	bool _restPairsStale = false;
	int _restDead = 0;
	int _restCount = 0;
	std::uint64_t _restLayersVersion = 0;
	std::uint32_t _restFiledAt = 0;
	std::uint32_t _stillCheckedAt = 0;
	std::uint32_t _step = 0;
	// Scratch of the pair search.
	std::vector<ContactPair> _fresh;
	std::vector<ContactPair> _sortScratch;
	std::vector<int> _wideSweep;
	std::vector<int> _scratchIds;
	std::vector<int> _sideTriggers;
	std::vector<int> _sideSolids;
	std::vector<Reached> _reached;
	// Which layers each layer contacts (a bit each), as of the layer table last seen; 255 contacts none.
	std::array<std::uint32_t, 256> _contacts{};
	const PhysicsLayers* _contactsOf = nullptr;
	std::uint64_t _contactsVersion = 0;
	SpatialGrid _grid;
	std::uint64_t _nextSequence = 1;
	std::uint32_t _mark = 0;
	int _count = 0;
};

}
