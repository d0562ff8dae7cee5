#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Runtime;
class RectTransform;
class Canvas;
class HorizontalLayout;

/// A node of the scene: a name, a layer, an active flag, a transform and components.
/// Created and owned by the Runtime; refer to one that may be destroyed through Ref<GameObject>.
class GameObject final : public Object {
public:
	GameObject(Runtime& runtime, std::string name);
	~GameObject() override;

	[[nodiscard]] const std::string& name() const { return _name; }
	void SetName(std::string name);
	/// Physics layer index (see Physics layer names).
	[[nodiscard]] int layer() const { return _layer; }
	void SetLayer(int layer);
	[[nodiscard]] const std::string& tag() const { return _tag; }
	void SetTag(std::string tag) { _tag = std::move(tag); }

	[[nodiscard]] bool activeSelf() const { return _activeSelf; }
	[[nodiscard]] bool activeInHierarchy() const { return _activeInHierarchy; }
	/// Activating runs Awake (first time) and OnEnable on the subtree; deactivating runs OnDisable.
	void SetActive(bool active);

	[[nodiscard]] Transform& transform() { return _transform; }
	[[nodiscard]] const Transform& transform() const { return _transform; }
	[[nodiscard]] Runtime& runtime() const { return *_runtime; }
	/// The scene the object belongs to; -1 once kept across scene loads.
	[[nodiscard]] int sceneId() const;
	/// "Root/Child/Leaf".
	[[nodiscard]] std::string Path() const;
	/// Marked for destruction at the end of this frame (still alive until then).
	[[nodiscard]] bool IsDestroying() const { return _destroyQueued; }

	/// Adds a component. On a live, active object Awake and OnEnable run inside this call.
	template <class T, class... Args>
	T& AddComponent(Args&&... args)
	{
		auto component = std::make_unique<T>(std::forward<Args>(args)...);
		T& result = *component;
		static_cast<Component&>(result)._takesInjection = TakesInjection<T>;
		Attach(std::move(component));
		return result;
	}

	/// The first component of type T. The rect transform, canvas and row layout, which the UI asks for
	/// all the time, are kept at hand instead of searched.
	template <class T>
	[[nodiscard]] T* TryGetComponent() const
	{
		return SearchComponent<T>();
	}
	/// The component of type T; asserts that there is one.
	template <class T>
	[[nodiscard]] T& GetComponent() const
	{
		T* component = TryGetComponent<T>();
		assert(component != nullptr && "GetComponent: the object has no component of the requested type");
		return *component;
	}
	template <class T>
	[[nodiscard]] std::vector<T*> GetComponents() const
	{
		std::vector<T*> found;
		for (const auto& component : _components)
			if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !component->_destroyQueued)
				found.push_back(typed);
		return found;
	}
	/// Calls `visit(T&)` on each component GetComponents<T> would list, in that order, until it returns
	/// false; returns false when it stopped early. Nothing is allocated.
	template <class T, class Visit>
	bool ForEachComponent(Visit&& visit) const
	{
		for (const auto& component : _components)
			if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !component->_destroyQueued)
				if (!visit(*typed))
					return false;
		return true;
	}
	/// Depth-first over this object and its descendants, this object first.
	template <class T>
	[[nodiscard]] T* TryGetComponentInChildren(bool includeInactive = false) const
	{
		for (GameObject* object : Subtree(includeInactive))
			if (T* component = object->TryGetComponent<T>())
				return component;
		return nullptr;
	}
	template <class T>
	[[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
	{
		std::vector<T*> found;
		for (GameObject* object : Subtree(includeInactive))
			for (T* component : object->GetComponents<T>())
				found.push_back(component);
		return found;
	}
	template <class T>
	[[nodiscard]] T* TryGetComponentInParent() const
	{
		for (const Transform* node = &_transform; node != nullptr; node = node->parent())
			if (T* component = node->gameObject().TryGetComponent<T>())
				return component;
		return nullptr;
	}

	[[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
	/// This object and all descendants in depth-first order; inactive branches only on request.
	[[nodiscard]] std::vector<GameObject*> Subtree(bool includeInactive = true) const;

private:
	friend class Runtime;
	friend class Component;
	friend class Transform;
	template <class T>
	[[nodiscard]] T* SearchComponent() const
	{
		for (const auto& component : _components)
			if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !component->_destroyQueued)
				return typed;
		return nullptr;
	}
	// Keeps the kept-at-hand components right after one of them is removed.
	void ForgetComponent(const Component& component);
	void Attach(std::unique_ptr<Component> component);
	/// A re-parenting may have switched the object on or off in the hierarchy; runs the hooks that follow.
	void OnParentChanged(bool wasActiveInHierarchy);
	// Recomputes the cached activeInHierarchy of this object and its descendants.
	void RefreshActiveInHierarchy();

	Runtime* _runtime;
	std::string _name;
	std::string _tag;
	Transform _transform;
	std::vector<std::unique_ptr<Component>> _components;
	RectTransform* _rectTransform = nullptr;
	Canvas* _canvas = nullptr;
	HorizontalLayout* _rowLayout = nullptr;
	int _layer = 0;
	int _sceneId = 0;
	// Creation order across the run.
	std::uint32_t _serial = 0;
	bool _activeSelf = true;
	bool _activeInHierarchy = true;
	bool _born = false;
	bool _destroyQueued = false;
};

template <>
[[nodiscard]] RectTransform* GameObject::TryGetComponent<RectTransform>() const;
template <>
[[nodiscard]] Canvas* GameObject::TryGetComponent<Canvas>() const;
template <>
[[nodiscard]] HorizontalLayout* GameObject::TryGetComponent<HorizontalLayout>() const;

}
