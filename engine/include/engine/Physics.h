#pragma once
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;
class Collider;
class Rigidbody;
class CollisionWorld;
class TriggerTracker;

/// The game's physics: colliders on named layers, kinematic bodies, trigger enter/exit and queries.
/// There is no solver, gravity or collision response.
///
/// A step (Step, called by the runtime after FixedUpdate) lands the bodies' pending moves, finds every
/// overlapping pair of colliders of different bodies where at least one is a trigger and their layers
/// contact, and compares the pairs with the last step's: new pairs report enter, vanished ones exit, both
/// after the step, exits first. A collider that leaves physics (disabled, deactivated, destroyed) drops its
/// pairs silently; when it comes back while overlapping, enter is reported at the next step. A layer or
/// trigger-flag change that keeps a pair reporting changes nothing; one that stops it reports exit.
///
/// Queries see every enabled collider of an active object as it stands at the moment of the query, triggers
/// included, filtered by layer mask. A ray or box that starts inside (overlapping) a collider does not
/// report it. Results into a caller's buffer come nearest first and are truncated to the buffer.
class Physics final {
public:
	static constexpr float Infinity = std::numeric_limits<float>::infinity();

	explicit Physics(Runtime& runtime);
	~Physics();
	Physics(const Physics&) = delete;
	Physics& operator=(const Physics&) = delete;

	/// One physics step of `seconds`: moves bodies, then delivers trigger exits and enters.
	void Step(float seconds);

	/// The layer of `name`, registering it when new (see PhysicsLayers::Register).
	int RegisterLayer(std::string_view name) { return _layers.Register(name); }
	/// The layer of a registered name, or -1.
	[[nodiscard]] int NameToLayer(std::string_view name) const { return _layers.NameToLayer(name); }
	/// The name of a layer, or "".
	[[nodiscard]] std::string LayerToName(int layer) const { return _layers.LayerToName(layer); }
	/// The mask of the named layers; unknown names are logged and left out.
	template <class... Names>
	[[nodiscard]] LayerMask GetMask(const Names&... names) const
	{
		return _layers.GetMask({std::string_view(names)...});
	}
	/// Whether layers `a` and `b` report trigger contacts with each other (all pairs do at first).
	void SetLayerCollision(int a, int b, bool collide) { _layers.SetCollision(a, b, collide); }
	[[nodiscard]] bool GetLayerCollision(int a, int b) const { return _layers.Collides(a, b); }
	[[nodiscard]] const PhysicsLayers& layers() const { return _layers; }

	/// The nearest hit within `maxDistance` world units, or none.
	[[nodiscard]] std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity,
		LayerMask mask = LayerMask::Everything());
	/// Fills `results` with the hits nearest first (as many as fit) and returns how many it wrote.
	/// Allocates nothing.
	[[nodiscard]] int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Infinity,
		LayerMask mask = LayerMask::Everything());
	/// Sweeps a box (world centre, half extents, rotation) along `direction`; the nearest hit, or none.
	[[nodiscard]] std::optional<RaycastHit> BoxCast(const Vector3& center, const Vector3& halfExtents,
		const Vector3& direction, const Quaternion& orientation = math::Identity, float maxDistance = Infinity,
		LayerMask mask = LayerMask::Everything());
	/// The box sweep into a caller's buffer, nearest first; returns the count. Allocates nothing.
	[[nodiscard]] int BoxCastNonAlloc(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
		std::span<RaycastHit> results, const Quaternion& orientation = math::Identity, float maxDistance = Infinity,
		LayerMask mask = LayerMask::Everything());
	/// The colliders that overlap an oriented box, oldest registration first, as many as fit; returns the
	/// count. Allocates nothing.
	[[nodiscard]] int OverlapBox(const Vector3& center, const Vector3& halfExtents, std::span<Ref<Collider>> results,
		const Quaternion& orientation = math::Identity, LayerMask mask = LayerMask::Everything());

	/// Broad-phase cell size in world units (2 by default); about the size of a typical collider is best.
	void SetBroadPhaseCellSize(float worldUnits);
	/// Colliders taking part in physics now.
	[[nodiscard]] int colliderCount() const;

	// Called by colliders and bodies from their enable and disable hooks.
	void RegisterCollider(Collider& collider);
	void UnregisterCollider(Collider& collider);
	void RegisterBody(Rigidbody& body);
	void UnregisterBody(Rigidbody& body);

private:
	friend class Transform;
	friend class GameObject;
	friend class Collider;
	// Marks for the next query or step: colliders chained from a transform that moved, or one collider
	// whose settings or layer changed.
	void OnColliderMoved(int head);
	void OnColliderChanged(int proxy);

	Runtime& _runtime;
	PhysicsLayers _layers;
	std::unique_ptr<CollisionWorld> _world;
	std::unique_ptr<TriggerTracker> _triggers;
	std::vector<Rigidbody*> _bodies;
};

}
