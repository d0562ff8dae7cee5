#pragma once
#include "engine/Ref.h"

#include <cstdint>
#include <string_view>
#include <type_traits>

namespace engine {

class GameObject;
class Transform;
class Runtime;
class DiContainer;
class Collider;
class Routine;
class RoutineHandle;

/// Base of every behaviour on a game object. The runtime calls the protected hooks:
/// Awake on creation, OnEnable/OnDisable, Start once before the first Update, Update every frame,
/// FixedUpdate every physics step, LateUpdate after each frame, OnDestroy, OnApplicationQuit and the
/// trigger callbacks after each physics step. An inactive object runs none of them until activated.
class Component : public Object {
public:
	~Component() override = default;

	[[nodiscard]] GameObject& gameObject() const { return *_gameObject; }
	[[nodiscard]] Transform& transform() const;
	[[nodiscard]] Runtime& runtime() const;

	[[nodiscard]] bool enabled() const { return _enabled; }
	/// Enabling calls OnEnable (and Start next frame if it never ran); disabling calls OnDisable.
	void SetEnabled(bool enabled);
	/// Enabled, and its object active in the hierarchy.
	[[nodiscard]] bool isActiveAndEnabled() const;

	/// Calls this type's injection method (and its bases') with services from the container.
	/// Types that take dependencies override it; see DiContainer::Invoke. Once the run has DI scopes, a
	/// component that overrides it must be injected before it wakes (an assert says so): scene loads and
	/// Instantiate inject with the active scope, and so does AddComponent on a live object.
	virtual void InjectDependencies(DiContainer& container) { (void)container; }
	/// True once a DI scope has injected this component (it is injected at most once).
	[[nodiscard]] bool injected() const { return _injected; }

	/// An animation event: the clip names a method of a component on the animator's object.
	/// Returns true when this component has a method of that name (and has run it).
	virtual bool ReceiveAnimationEvent(std::string_view method) { (void)method; return false; }

	/// Starts a timed routine owned by this component; it ends when the component is destroyed
	/// or its object deactivated.
	RoutineHandle StartRoutine(Routine routine);
	void StopRoutine(const RoutineHandle& handle);
	void StopAllRoutines();

protected:
	Component() = default;

	virtual void Awake() {}
	virtual void OnEnable() {}
	virtual void OnDisable() {}
	virtual void Start() {}
	// The per-frame hooks left empty note it, so that the runtime stops calling them.
	virtual void Update() { _emptyHooks |= EmptyUpdate; }
	virtual void FixedUpdate() { _emptyHooks |= EmptyFixedUpdate; }
	virtual void LateUpdate() { _emptyHooks |= EmptyLateUpdate; }
	virtual void OnDestroy() {}
	virtual void OnApplicationQuit() {}
	virtual void OnTriggerEnter(Collider& other) { (void)other; }
	virtual void OnTriggerExit(Collider& other) { (void)other; }

private:
	friend class GameObject;
	friend class Runtime;
	friend class DiContainer;
	friend struct ComponentHooks;

	static constexpr std::uint8_t EmptyUpdate = 1;
	static constexpr std::uint8_t EmptyFixedUpdate = 2;
	static constexpr std::uint8_t EmptyLateUpdate = 4;

	GameObject* _gameObject = nullptr;
	// Attach order across the run: with the object's creation order it orders the per-frame hook lists.
	std::uint32_t _serial = 0;
	std::uint8_t _emptyHooks = 0;
	bool _enabled = true;
	bool _awoken = false;
	bool _enabledCalled = false;
	bool _started = false;
	bool _startQueued = false;
	bool _destroyQueued = false;
	bool _takesInjection = false;
	bool _injected = false;
};

/// True when T, or a base between it and Component, declares its own injection method.
template <class T>
inline constexpr bool TakesInjection =
	!std::is_same_v<decltype(&T::InjectDependencies), void (Component::*)(DiContainer&)>;

/// Lets engine systems (physics, animation) deliver hooks without making them public.
struct ComponentHooks {
	static void TriggerEnter(Component& component, Collider& other) { component.OnTriggerEnter(other); }
	static void TriggerExit(Component& component, Collider& other) { component.OnTriggerExit(other); }
	static void FixedUpdate(Component& component) { component.FixedUpdate(); }
};

}
