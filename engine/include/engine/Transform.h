#pragma once
#include "engine/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

class GameObject;

/// Position, rotation and scale of a game object, local to its parent; world values are derived.
/// Rotations are quaternions; Euler angles are in degrees (see Math.h for the convention).
class Transform final {
public:
	explicit Transform(GameObject& owner) : _owner(&owner) {}
	Transform(const Transform&) = delete;
	Transform& operator=(const Transform&) = delete;

	[[nodiscard]] GameObject& gameObject() const { return *_owner; }

	[[nodiscard]] Transform* parent() const { return _parent; }
	/// Re-parents; with worldPositionStays the world pose is kept, otherwise the local one.
	void SetParent(Transform* parent, bool worldPositionStays = true);
	[[nodiscard]] const std::vector<Transform*>& children() const { return _children; }
	[[nodiscard]] int childCount() const { return static_cast<int>(_children.size()); }
	[[nodiscard]] Transform* GetChild(int index) const { return _children.at(static_cast<std::size_t>(index)); }
	[[nodiscard]] int GetSiblingIndex() const;
	void SetSiblingIndex(int index);
	void SetAsLastSibling();
	void SetAsFirstSibling();
	/// The descendant at a "/"-separated path of names, or null.
	[[nodiscard]] Transform* TryFind(std::string_view path) const;
	[[nodiscard]] Transform& root();
	[[nodiscard]] bool IsChildOf(const Transform& ancestor) const;

	[[nodiscard]] const Vector3& localPosition() const { return _localPosition; }
	void SetLocalPosition(const Vector3& position);
	[[nodiscard]] const Quaternion& localRotation() const { return _localRotation; }
	void SetLocalRotation(const Quaternion& rotation);
	[[nodiscard]] const Vector3& localScale() const { return _localScale; }
	void SetLocalScale(const Vector3& scale);
	[[nodiscard]] Vector3 localEulerAngles() const { return math::ToEuler(_localRotation); }
	void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(math::Euler(degrees)); }

	[[nodiscard]] Vector3 position() const;
	void SetPosition(const Vector3& position);
	[[nodiscard]] Quaternion rotation() const;
	void SetRotation(const Quaternion& rotation);
	[[nodiscard]] Vector3 eulerAngles() const { return math::ToEuler(rotation()); }
	void SetEulerAngles(const Vector3& degrees) { SetRotation(math::Euler(degrees)); }
	void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
	[[nodiscard]] Vector3 lossyScale() const;

	[[nodiscard]] Vector3 forward() const { return rotation() * math::Forward; }
	[[nodiscard]] Vector3 right() const { return rotation() * math::Right; }
	[[nodiscard]] Vector3 up() const { return rotation() * math::Up; }
	void SetForward(const Vector3& direction) { SetRotation(math::LookRotation(direction)); }
	void LookAt(const Vector3& worldPoint, const Vector3& up = math::Up);
	void Translate(const Vector3& worldOffset) { SetPosition(position() + worldOffset); }
	void Rotate(const Vector3& eulerDegrees) { SetLocalRotation(_localRotation * math::Euler(eulerDegrees)); }

	[[nodiscard]] Vector3 TransformPoint(const Vector3& localPoint) const;
	[[nodiscard]] Vector3 InverseTransformPoint(const Vector3& worldPoint) const;
	[[nodiscard]] Vector3 TransformDirection(const Vector3& localDirection) const { return rotation() * localDirection; }
	[[nodiscard]] Vector3 InverseTransformDirection(const Vector3& worldDirection) const;
	/// Cached until this transform or one of its parents is written.
	[[nodiscard]] Matrix4 localToWorldMatrix() const;

	/// Counts every write to this transform (not its parents'); systems use it to notice moves.
	[[nodiscard]] std::uint64_t version() const { return _version; }

private:
	friend class GameObject;
	friend class Runtime;
	friend class CollisionWorld;
	void DetachFromParent();
	// Every write ends here: counts the version and marks the world pose of the subtree stale.
	void Touch();
	void MarkWorldStale();
	// Recomputes the world pose from the parent's (refreshed first) when a write marked it stale.
	void RefreshWorld() const;

	GameObject* _owner;
	Transform* _parent = nullptr;
	std::vector<Transform*> _children;
	Vector3 _localPosition{0, 0, 0};
	Quaternion _localRotation{1, 0, 0, 0};
	Vector3 _localScale{1, 1, 1};
	std::uint64_t _version = 0;
	// The world pose, kept until a write to this transform or an ancestor: reads walk no parent chain.
	mutable Matrix4 _localToWorld{1.0F};
	mutable Vector3 _worldPosition{0, 0, 0};
	mutable Quaternion _worldRotation{1, 0, 0, 0};
	mutable Vector3 _worldScale{1, 1, 1};
	// A stale transform has only stale descendants: reading the world pose refreshes the parents first.
	mutable bool _worldStale = true;
	// The first physics proxy of a collider on this object, chained through the proxies; -1 for none.
	int _colliderHead = -1;
};

}
