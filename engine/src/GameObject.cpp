/*
 * Keeps an object's active state, layer and component list in step with the hierarchy and the
 * runtime. An object is active in the hierarchy when its own flag and its parent's hierarchy state
 * are both on; RefreshActiveInHierarchy stores that result and passes changes down. SetActive and
 * OnParentChanged then have the runtime activate or deactivate the subtree, but only for a born
 * object. Attach remembers the first RectTransform, Canvas and HorizontalLayout for quick lookup,
 * so ForgetComponent has to be called when one goes away.
 */
#include "engine/GameObject.h"

#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/RectTransform.h"

namespace engine {

GameObject::GameObject(Runtime& runtime, std::string name) : _runtime(&runtime), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer)
{
	if (layer == _layer)
		return;
	_layer = layer;
	// Physics keeps each collider's layer beside its bounds.
	if (_transform._colliderHead >= 0)
		_runtime->physics().OnColliderMoved(_transform._colliderHead);
}

void GameObject::RefreshActiveInHierarchy()
{
	const Transform* parent = _transform.parent();
	// Reads the parent's stored state, so a parent must be refreshed before its children.
	const bool active = _activeSelf && (parent == nullptr || parent->gameObject()._activeInHierarchy);
	// Children depend on this object only through this value, so an unchanged result ends the
	// walk.
	if (active == _activeInHierarchy)
		return;
	_activeInHierarchy = active;
	for (Transform* child : _transform.children())
		child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::SetName(std::string name)
{
	_name = std::move(name);
	_runtime->NoteHierarchyChange();
}

void GameObject::SetActive(bool active)
{
	if (active == _activeSelf)
		return;
	_runtime->NoteLayoutChange();
	// Before birth only the flags change; the runtime is not asked to activate anything.
	if (!_born) {
		_activeSelf = active;
		RefreshActiveInHierarchy();
		return;
	}
	if (active) {
		_activeSelf = true;
		RefreshActiveInHierarchy();
		// Under an inactive parent the object's own flag is on but nothing is activated yet.
		if (activeInHierarchy())
			_runtime->ActivateSubtree(*this);
	} else {
		// Read before the refresh overwrites it; an object already inactive through its parent is
		// not deactivated twice.
		const bool wasActive = activeInHierarchy();
		_activeSelf = false;
		RefreshActiveInHierarchy();
		if (wasActive)
			_runtime->DeactivateSubtree(*this);
	}
}

void GameObject::OnParentChanged(bool wasActiveInHierarchy)
{
	if (!_born || _destroyQueued)
		return;
	// Compared with the state from before the move, so a move between two active parents, or two
	// inactive ones, does nothing.
	const bool active = activeInHierarchy();
	if (active && !wasActiveInHierarchy)
		_runtime->ActivateSubtree(*this);
	else if (!active && wasActiveInHierarchy)
		_runtime->DeactivateSubtree(*this);
}

int GameObject::sceneId() const
{
	// The scene is read from the root, so a child's own _sceneId is not consulted.
	const Transform* node = &_transform;
	while (node->parent() != nullptr)
		node = node->parent();
	return node->gameObject()._sceneId;
}

std::string GameObject::Path() const
{
	std::string path = _name;
	// An object c under b under a gives "a/b/c".
	for (const Transform* node = _transform.parent(); node != nullptr; node = node->parent())
		path = node->gameObject().name() + "/" + path;
	return path;
}

std::vector<GameObject*> GameObject::Subtree(bool includeInactive) const
{
	std::vector<GameObject*> result;
	std::vector<const Transform*> stack{&_transform};
	while (!stack.empty()) {
		const Transform* node = stack.back();
		stack.pop_back();
		GameObject& object = node->gameObject();
		// Skipping a node before its children are pushed leaves out its whole branch.
		if (!includeInactive && !object._activeSelf)
			continue;
		result.push_back(&object);
		const auto& children = node->children();
		// Pushed in reverse so that they pop in sibling order: each parent comes before its
		// children, depth first.
		for (auto it = children.rbegin(); it != children.rend(); ++it)
			stack.push_back(*it);
	}
	// The loop checks own flags from this object down, so an inactive ancestor shows only here.
	if (!includeInactive && !result.empty() && !activeInHierarchy())
		result.clear();
	return result;
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
	component->_gameObject = this;
	// Taken before the pointer is moved; the component itself stays at the same address.
	Component& attached = *component;
	if (_rectTransform == nullptr)
		_rectTransform = dynamic_cast<RectTransform*>(&attached);
	if (_canvas == nullptr)
		_canvas = dynamic_cast<Canvas*>(&attached);
	if (_rowLayout == nullptr)
		_rowLayout = dynamic_cast<HorizontalLayout*>(&attached);
	_components.push_back(std::move(component));
	// Comes last, when the owner, the remembered pointers and the list are all in place.
	_runtime->OnComponentAttached(attached);
}

void GameObject::ForgetComponent(const Component& component)
{
	// The search lets another component of the same type take over.
	if (_rectTransform == &component)
		_rectTransform = SearchComponent<RectTransform>();
	if (_canvas == &component)
		_canvas = SearchComponent<Canvas>();
	if (_rowLayout == &component)
		_rowLayout = SearchComponent<HorizontalLayout>();
}

template <>
RectTransform* GameObject::TryGetComponent<RectTransform>() const
{
	// A component waiting to be destroyed is passed over in favour of a search for another.
	if (_rectTransform != nullptr && !static_cast<const Component*>(_rectTransform)->_destroyQueued)
		return _rectTransform;
	// Nothing remembered means none is attached, so the search is skipped.
	return _rectTransform != nullptr ? SearchComponent<RectTransform>() : nullptr;
}

template <>
Canvas* GameObject::TryGetComponent<Canvas>() const
{
	if (_canvas != nullptr && !static_cast<const Component*>(_canvas)->_destroyQueued)
		return _canvas;
	return _canvas != nullptr ? SearchComponent<Canvas>() : nullptr;
}

// Same shortcut as for RectTransform: the remembered pointer first, a search only when that one is
// about to be destroyed.
template <>
HorizontalLayout* GameObject::TryGetComponent<HorizontalLayout>() const
{
	if (_rowLayout != nullptr && !static_cast<const Component*>(_rowLayout)->_destroyQueued)
		return _rowLayout;
	return _rowLayout != nullptr ? SearchComponent<HorizontalLayout>() : nullptr;
}

}
