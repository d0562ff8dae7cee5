// The lifecycle half of the runtime: waking, enabling and disabling components as objects are born,
// activated and deactivated, and the deferred destruction of objects and components.
#include "engine/Runtime.h"

#include "engine/DiContainer.h"
#include "engine/Routine.h"

#include <algorithm>
#include <unordered_set>

namespace engine {

void Runtime::BirthSubtree(GameObject& root)
{
	// The whole subtree is marked born before the first Awake, so a component that an Awake adds
	// to a later object is injected and woken at once instead of being taken for part of a build.
	const auto subtree = root.Subtree(true);
	for (GameObject* object : subtree)
		object->_born = true;
	for (GameObject* object : subtree) {
		// An Awake earlier in this loop may have destroyed the object, so it is looked at through
		// a Ref before being touched.
		Ref<GameObject> alive(object);
		if (!alive || object->_destroyQueued || !object->activeInHierarchy())
			continue;
		// Components that an Awake adds are woken on being attached and then met again here; the
		// flags in WakeComponent and EnableComponent make that second visit harmless.
		for (std::size_t c = 0; c < object->_components.size(); ++c) {
			Component& component = *object->_components[c];
			WakeComponent(component);
			if (component._enabled && object->activeInHierarchy())
				EnableComponent(component);
		}
	}
}

void Runtime::OnComponentAttached(Component& component)
{
	// The serial gives the component its place within its object in HookOrder, so hooks run in the
	// order of attachment.
	component._serial = _nextComponentSerial++;
	NoteRectSizeChange();
	GameObject& object = component.gameObject();
	if (!object._born)
		return;
	// Added to a live object: nothing else will inject it, and it may wake inside this call.
	if (DiContainer* scope = TryGetActiveScope())
		scope->InjectComponent(component);
	if (!object.activeInHierarchy())
		return;
	WakeComponent(component);
	if (component._enabled && object.activeInHierarchy())
		EnableComponent(component);
}

void Runtime::WakeComponent(Component& component)
{
	if (component._awoken)
		return;
	assert((component.injected() || !component._takesInjection || TryGetActiveScope() == nullptr) &&
		"a component that takes injection woke before any DI scope injected it; create it in a scene "
		"builder, through Instantiate or on a live object so the active scope injects it");
	// Set before the call, because Awake may switch its own object on or off and come back here.
	component._awoken = true;
	component.Awake();
}

void Runtime::EnableComponent(Component& component)
{
	WakeComponent(component);
	// Checked after the wake, since Awake may have disabled the component or queued it for
	// destruction.
	if (component._enabledCalled || !component._enabled || component._destroyQueued)
		return;
	component._enabledCalled = true;
	component.OnEnable();
	// The queued flag keeps a component that is enabled, disabled and enabled again before the
	// next Start pass from being queued twice.
	if (!component._started && !component._startQueued) {
		component._startQueued = true;
		_pendingStart.emplace_back(&component);
	}
}

void Runtime::DisableComponent(Component& component)
{
	// Pairs the callbacks: OnDisable runs just for a component whose OnEnable has run.
	if (!component._enabledCalled)
		return;
	component._enabledCalled = false;
	component.OnDisable();
}

void Runtime::ActivateSubtree(GameObject& root)
{
	for (GameObject* object : root.Subtree(false))
		for (std::size_t c = 0; c < object->_components.size(); ++c) {
			Component& component = *object->_components[c];
			WakeComponent(component);
			if (component._enabled && object->activeInHierarchy())
				EnableComponent(component);
		}
}

void Runtime::DeactivateSubtree(GameObject& root)
{
	// The flag is already down, so walk every node and disable what had been enabled.
	for (GameObject* object : root.Subtree(true))
		for (std::size_t c = 0; c < object->_components.size(); ++c) {
			Component& component = *object->_components[c];
			if (component._enabledCalled) {
				// The routines end here for good; activating the object again does not bring them
				// back.
				_routines->StopAllOwnedBy(&component);
				DisableComponent(component);
			}
		}
}

void Runtime::Destroy(GameObject& object)
{
	if (object._destroyQueued)
		return;
	// Descendants are marked at once, so lookups and the Start pass skip them for the rest of the
	// frame. The root alone is queued, because DestroyNow collects the subtree itself.
	for (GameObject* node : object.Subtree(true))
		node->_destroyQueued = true;
	_pendingDestroy.emplace_back(&object);
}

void Runtime::Destroy(Component& component)
{
	if (component._destroyQueued)
		return;
	component._destroyQueued = true;
	_pendingComponentDestroy.emplace_back(&component);
}

// Scene unloading picks its victims by the scene id of root objects, so marking the root with -1
// keeps the whole tree, even if the call was made on a child.
void Runtime::DontDestroyOnLoad(GameObject& object) { object._transform.root().gameObject()._sceneId = -1; }

void Runtime::FlushDestroys()
{
	// OnDisable and OnDestroy may queue further destruction, so this repeats until both lists stay
	// empty.
	while (!_pendingDestroy.empty() || !_pendingComponentDestroy.empty()) {
		auto components = std::move(_pendingComponentDestroy);
		_pendingComponentDestroy.clear();
		for (auto& ref : components)
			if (Component* component = ref.Get())
				DestroyComponentNow(*component);
		auto objects = std::move(_pendingDestroy);
		_pendingDestroy.clear();
		std::vector<GameObject*> doomed;
		for (auto& ref : objects)
			if (GameObject* object = ref.Get())
				doomed.push_back(object);
		DestroyNow(std::move(doomed));
	}
}

void Runtime::DestroyComponentNow(Component& component)
{
	_routines->StopAllOwnedBy(&component);
	DisableComponent(component);
	if (component._awoken)
		component.OnDestroy();
	// The hook lists hold raw pointers, so the entries have to go before the component is freed.
	LeaveHookLists(component);
	NoteRectSizeChange();
	component.EndLife();
	// The component is queued for destruction, so the kept-at-hand lookups already pass it by.
	component.gameObject().ForgetComponent(component);
	auto& list = component.gameObject()._components;
	list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& owned) { return owned.get() == &component; }),
		list.end());
}

void Runtime::DestroyNow(std::vector<GameObject*> doomed)
{
	std::vector<GameObject*> all;
	// Recorded before the first callback, since callbacks can change what is active while the loop
	// below is still running.
	std::vector<bool> wasActive;
	// A child destroyed alongside its parent appears under both; it ends once.
	std::unordered_set<GameObject*> seen;
	for (GameObject* root : doomed) {
		if (!root->IsAlive())
			continue;
		for (GameObject* object : root->Subtree(true)) {
			if (!seen.insert(object).second)
				continue;
			object->_destroyQueued = true;
			all.push_back(object);
			wasActive.push_back(object->_born && object->activeInHierarchy());
		}
	}
	// The callbacks for the whole group finish before the first EndLife, so an OnDestroy can still
	// reach other objects that are going with it. Within one object, OnDisable comes before
	// OnDestroy for its components.
	for (std::size_t i = 0; i < all.size(); ++i) {
		GameObject* object = all[i];
		for (std::size_t c = 0; c < object->_components.size(); ++c) {
			Component& component = *object->_components[c];
			_routines->StopAllOwnedBy(&component);
			if (wasActive[i])
				DisableComponent(component);
		}
		for (std::size_t c = 0; c < object->_components.size(); ++c) {
			Component& component = *object->_components[c];
			if (component._awoken && component.IsAlive())
				component.OnDestroy();
		}
	}
	for (GameObject* object : all) {
		for (auto& component : object->_components) {
			LeaveHookLists(*component);
			component->EndLife();
		}
		object->EndLife();
	}
	if (!all.empty())
		NoteRectSizeChange();
	// Links are cut in both directions before memory is freed. A child attached during the
	// callbacks is not in this group; it survives as a root instead of pointing at a freed parent.
	for (GameObject* object : all) {
		object->_transform.DetachFromParent();
		for (Transform* child : object->_transform._children)
			child->_parent = nullptr;
		object->_transform._children.clear();
	}
	std::erase_if(_objects, [](const std::unique_ptr<GameObject>& object) { return !object->IsAlive(); });
}

// Roots decide: a child goes with its root whatever scene id it carries itself.
void Runtime::DestroySceneObjectsNow(int sceneId)
{
	std::vector<GameObject*> roots;
	for (auto& object : _objects)
		if (object->_transform.parent() == nullptr && object->_sceneId == sceneId && object->IsAlive())
			roots.push_back(object.get());
	DestroyNow(std::move(roots));
}

}
