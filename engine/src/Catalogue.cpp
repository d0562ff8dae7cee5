/*
 * Hands out registered templates by key after a delay counted in frames, and tracks the objects
 * instantiated from them. LoadAsync answers at once for a loaded key and otherwise queues a
 * request, which completes only through Update. Instantiate awaits such a load, creates the object
 * and records it in _instances, the list that ReleaseInstance and IsInstance search.
 */
#include "engine/Catalogue.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <optional>

namespace engine {

Catalogue::Catalogue(Runtime& runtime) : _runtime(runtime) {}

Catalogue::~Catalogue() = default;

void Catalogue::Register(const std::string& key, Template source)
{
	// Replacing in place keeps pointers handed out by earlier loads valid.
	if (auto found = _templates.find(key); found != _templates.end())
		*found->second = std::move(source);
	else
		_templates.emplace(key, std::make_unique<Template>(std::move(source)));
}

Task<const Template*> Catalogue::LoadAsync(const std::string& key)
{
	TaskCompletionSource<const Template*> done;
	// Taken before done is moved into the pending list.
	Task<const Template*> task = done.task();
	// Update adds a key here only after finding its template, so at() finds it too.
	if (_loaded.contains(key))
		done.TrySetResult(_templates.at(key).get());
	else
		_pending.push_back({key, _latencyFrames, std::move(done)});
	return task;
}

// Only the loaded mark goes: the template stays registered, pointers to it stay valid, and the
// next load waits out the latency again.
bool Catalogue::Release(const std::string& key) { return _loaded.erase(key) > 0; }

void Catalogue::ReleaseAll() { _loaded.clear(); }

Task<GameObject*> Catalogue::InstantiateAsync(std::string key, Transform* parent)
{
	return Instantiate(std::move(key), nullptr, nullptr, parent);
}

Task<GameObject*> Catalogue::InstantiateAsync(std::string key, Vector3 position, Quaternion rotation, Transform* parent)
{
	// These point at this call's own parameters, so the coroutine has to reach its copies of them
	// before this function returns.
	return Instantiate(std::move(key), &position, &rotation, parent);
}

Task<GameObject*> Catalogue::Instantiate(std::string key, const Vector3* position, const Quaternion* rotation,
	Transform* parent)
{
	// The pose is copied before the first suspension: the caller's values are gone by the time the load ends.
	const std::optional<Vector3> at = position != nullptr ? std::optional(*position) : std::nullopt;
	const std::optional<Quaternion> turned = rotation != nullptr ? std::optional(*rotation) : std::nullopt;
	// The Ref turns empty if the parent is destroyed during the load, which the raw pointer cannot
	// show.
	const Ref<GameObject> parentObject = parent != nullptr ? &parent->gameObject() : nullptr;
	const Template* source = co_await LoadAsync(key);
	if (source == nullptr)
		co_return nullptr;
	// The raw pointer only tells that a parent was asked for; it must not be dereferenced until
	// the Ref has been checked.
	if (parent != nullptr && !parentObject) {
		Log::Warning("Catalogue: \"" + key + "\" was not instantiated because its parent was destroyed while it loaded");
		co_return nullptr;
	}
	GameObject& object = at ? _runtime.Instantiate(*source, *at, *turned, parent) : _runtime.Instantiate(*source, parent);
	_instances.emplace_back(object);
	co_return &object;
}

bool Catalogue::ReleaseInstance(GameObject& object)
{
	const auto found = std::find_if(_instances.begin(), _instances.end(),
		[&](const Ref<GameObject>& instance) { return instance.Get() == &object; });
	if (found == _instances.end())
		return false;
	// Forgotten before it is destroyed, so a second release of the same object returns false.
	_instances.erase(found);
	_runtime.Destroy(object);
	return true;
}

bool Catalogue::IsInstance(const GameObject& object) const
{
	return std::any_of(_instances.begin(), _instances.end(),
		[&](const Ref<GameObject>& instance) { return instance.Get() == &object; });
}

void Catalogue::Update()
{
	// Drops instances that were destroyed without going through ReleaseInstance.
	std::erase_if(_instances, [](const Ref<GameObject>& instance) { return !instance; });
	// Finished loads are set aside first, because resumed code may add to _pending and invalidate
	// the iterator.
	std::vector<PendingLoad> finished;
	for (auto it = _pending.begin(); it != _pending.end();) {
		// Counted down before the test, so latencies of 0 and 1 both finish at the next Update,
		// and 3 at the third.
		if (--it->framesLeft <= 0) {
			finished.push_back(std::move(*it));
			it = _pending.erase(it);
		} else {
			++it;
		}
	}
	// Finishing resumes awaiting code, which may start new loads; those wait for later frames.
	for (PendingLoad& load : finished) {
		const auto found = _templates.find(load.key);
		if (found == _templates.end()) {
			Log::Error("Catalogue: no asset is registered under the key \"" + load.key + "\"");
			load.done.TrySetResult(nullptr);
			continue;
		}
		// Marked before the result is set, so resumed code that loads the same key is answered at
		// once. An unregistered key is never marked.
		_loaded.insert(load.key);
		load.done.TrySetResult(found->second.get());
	}
}

}
