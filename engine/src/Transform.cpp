/*
 * Keeps a tree of local positions, rotations and scales and works out world values only when they
 * are read. A change goes through Touch, which marks the node and its descendants stale; a world
 * getter calls RefreshWorld, which brings the ancestors up to date first and then caches the
 * result. World-space setters convert into the parent's space and store local values.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "engine/UiSystem.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
	if (parent == _parent || parent == this)
		return;
	// Hanging a node under its own descendant would close a loop, and walks up _parent such as
	// root() would never end.
	if (parent != nullptr && parent->IsChildOf(*this))
		return;
	// Read before the parent changes, because a stale node would otherwise compute these from its
	// new parent.
	const Vector3 worldPosition = position();
	const Quaternion worldRotation = rotation();
	const Vector3 worldScale = lossyScale();
	const bool wasActive = _owner->activeInHierarchy();
	DetachFromParent();
	_parent = parent;
	if (_parent != nullptr)
		_parent->_children.push_back(this);
	_owner->RefreshActiveInHierarchy();
	_owner->runtime().NoteRectSizeChange();
	_owner->runtime().NoteHierarchyChange();
	if (worldPositionStays) {
		SetPositionAndRotation(worldPosition, worldRotation);
		const Vector3 parentScale = _parent != nullptr ? _parent->lossyScale() : math::One;
		// Dividing by the size and multiplying by the sign handles mirrored parents: world scale 6
		// under parent scale -2 gives -3, and -2 * -3 is 6 again. The floor prevents division by
		// zero.
		_localScale = worldScale / glm::max(glm::abs(parentScale), Vector3(1e-6F)) * glm::sign(parentScale);
	}
	// Needed even when the local values were kept, since under a new parent they give another
	// world place.
	Touch();
	_owner->OnParentChanged(wasActive);
}

void Transform::DetachFromParent()
{
	if (_parent == nullptr)
		return;
	auto& siblings = _parent->_children;
	siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
	_parent = nullptr;
}

int Transform::GetSiblingIndex() const
{
	if (_parent == nullptr)
		return 0;
	const auto& siblings = _parent->_children;
	return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index)
{
	if (_parent == nullptr)
		return;
	auto& siblings = _parent->_children;
	siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
	// Clamped after the removal, so the largest index is the end of the list without this node: in
	// A, B, C, moving A to 2 gives B, C, A.
	const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
	siblings.insert(siblings.begin() + clamped, this);
	_owner->runtime().NoteLayoutChange();
	_owner->runtime().NoteHierarchyChange();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// Takes one name per step, so "Body/Arm" finds Body, then Arm under it. An empty path returns this
// node. The first child with a matching name is taken, with no return to a later namesake if the
// rest of the path fails.
Transform* Transform::TryFind(std::string_view path) const
{
	const Transform* node = this;
	while (!path.empty()) {
		const auto slash = path.find('/');
		const std::string_view name = path.substr(0, slash);
		const Transform* next = nullptr;
		for (const Transform* child : node->_children)
			if (child->gameObject().name() == name) {
				next = child;
				break;
			}
		if (next == nullptr)
			return nullptr;
		node = next;
		path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
	}
	return const_cast<Transform*>(node);
}

Transform& Transform::root()
{
	Transform* node = this;
	while (node->_parent != nullptr)
		node = node->_parent;
	return *node;
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
	for (const Transform* node = this; node != nullptr; node = node->_parent)
		if (node == &ancestor)
			return true;
	return false;
}

void Transform::SetLocalPosition(const Vector3& position)
{
	_localPosition = position;
	Touch();
}

void Transform::SetLocalRotation(const Quaternion& rotation)
{
	_localRotation = glm::normalize(rotation);
	Touch();
}

void Transform::SetLocalScale(const Vector3& scale)
{
	_localScale = scale;
	Touch();
}

Vector3 Transform::position() const
{
	RefreshWorld();
	return _worldPosition;
}

void Transform::SetPosition(const Vector3& position)
{
	SetLocalPosition(_parent == nullptr ? position : _parent->InverseTransformPoint(position));
}

Quaternion Transform::rotation() const
{
	RefreshWorld();
	return _worldRotation;
}

void Transform::SetRotation(const Quaternion& rotation)
{
	SetLocalRotation(_parent == nullptr ? rotation : glm::inverse(_parent->rotation()) * rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation)
{
	SetPosition(position);
	SetRotation(rotation);
}

Vector3 Transform::lossyScale() const
{
	RefreshWorld();
	return _worldScale;
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& up)
{
	const Vector3 direction = worldPoint - position();
	if (math::Magnitude(direction) > math::Epsilon)
		SetRotation(math::LookRotation(direction, up));
}

Vector3 Transform::TransformPoint(const Vector3& localPoint) const
{
	return position() + rotation() * (lossyScale() * localPoint);
}

Vector3 Transform::InverseTransformPoint(const Vector3& worldPoint) const
{
	const Vector3 scale = lossyScale();
	// A zero axis divides by 1 so the result stays finite. With position 10, scale 2 and no
	// rotation, world 14 gives 2.
	const Vector3 safeScale{scale.x == 0.0F ? 1.0F : scale.x, scale.y == 0.0F ? 1.0F : scale.y, scale.z == 0.0F ? 1.0F : scale.z};
	return (glm::inverse(rotation()) * (worldPoint - position())) / safeScale;
}

Vector3 Transform::InverseTransformDirection(const Vector3& worldDirection) const
{
	return glm::inverse(rotation()) * worldDirection;
}

Matrix4 Transform::localToWorldMatrix() const
{
	RefreshWorld();
	return _localToWorld;
}

void Transform::RefreshWorld() const
{
	if (!_worldStale)
		return;
	if (_parent == nullptr) {
		_worldPosition = _localPosition;
		_worldRotation = _localRotation;
		_worldScale = _localScale;
	} else {
		_parent->RefreshWorld();
		// Scale, then rotate, then move: a parent at x 10 with scale 2 and no rotation puts local
		// x 3 at 16.
		_worldPosition = _parent->_worldPosition + _parent->_worldRotation * (_parent->_worldScale * _localPosition);
		_worldRotation = glm::normalize(_parent->_worldRotation * _localRotation);
		_worldScale = _parent->_worldScale * _localScale;
	}
	Matrix4 matrix = glm::translate(Matrix4(1.0F), _worldPosition);
	matrix *= glm::mat4_cast(_worldRotation);
	_localToWorld = glm::scale(matrix, _worldScale);
	_worldStale = false;
}

void Transform::Touch()
{
	++_version;
	if (_owner->_rectTransform != nullptr)
		_owner->runtime().ui().NoteRectMoved(*_owner->_rectTransform);
	MarkWorldStale();
}

void Transform::MarkWorldStale()
{
	// A stale node has only stale descendants, because RefreshWorld refreshes the parent before
	// the child, so the walk can stop here. The collider is therefore told once per change from
	// fresh to stale, not once per write.
	if (_worldStale)
		return;
	_worldStale = true;
	if (_colliderHead >= 0)
		_owner->runtime().physics().OnColliderMoved(_colliderHead);
	for (Transform* child : _children)
		child->MarkWorldStale();
}

}
