#include "engine/GameObject.h"

#include "engine/Physics.h"
#include "engine/Runtime.h"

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

bool GameObject::activeInHierarchy() const
{
	for (const Transform* node = &_transform; node != nullptr; node = node->parent())
		if (!node->gameObject()._activeSelf)
			return false;
	return true;
}

void GameObject::SetActive(bool active)
{
	if (active == _activeSelf)
		return;
	if (!_born) {
		_activeSelf = active;
		return;
	}
	if (active) {
		_activeSelf = true;
		if (activeInHierarchy())
			_runtime->ActivateSubtree(*this);
	} else {
		const bool wasActive = activeInHierarchy();
		_activeSelf = false;
		if (wasActive)
			_runtime->DeactivateSubtree(*this);
	}
}

void GameObject::OnParentChanged(bool wasActiveInHierarchy)
{
	if (!_born || _destroyQueued)
		return;
	const bool active = activeInHierarchy();
	if (active && !wasActiveInHierarchy)
		_runtime->ActivateSubtree(*this);
	else if (!active && wasActiveInHierarchy)
		_runtime->DeactivateSubtree(*this);
}

int GameObject::sceneId() const
{
	const Transform* node = &_transform;
	while (node->parent() != nullptr)
		node = node->parent();
	return node->gameObject()._sceneId;
}

std::string GameObject::Path() const
{
	std::string path = _name;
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
		if (!includeInactive && !object._activeSelf)
			continue;
		result.push_back(&object);
		const auto& children = node->children();
		for (auto it = children.rbegin(); it != children.rend(); ++it)
			stack.push_back(*it);
	}
	if (!includeInactive && !result.empty() && !activeInHierarchy())
		result.clear();
	return result;
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
	component->_gameObject = this;
	Component& attached = *component;
	_components.push_back(std::move(component));
	_runtime->OnComponentAttached(attached);
}

}
