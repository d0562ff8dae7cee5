#pragma once
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/TaskCompletionSource.h"
#include "engine/Template.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Runtime;
class Transform;

/// Names a catalogue asset, as a template field would.
struct AssetReference {
	std::string key;
	bool operator==(const AssetReference&) const = default;
};

/// The addressable catalogue: templates under string keys, loaded asynchronously (a load finishes on a later
/// frame, after the latency in frames), kept loaded until released, and instantiated as tracked instances.
/// Releasing assets never touches live objects, and a template pointer stays valid while the catalogue lives.
class Catalogue final {
public:
	explicit Catalogue(Runtime& runtime);
	/// Pending loads never finish; tasks awaiting them are freed without resuming.
	~Catalogue();
	Catalogue(const Catalogue&) = delete;
	Catalogue& operator=(const Catalogue&) = delete;

	/// Adds (or replaces) the template under `key`.
	void Register(const std::string& key, Template source);
	[[nodiscard]] bool Has(const std::string& key) const { return _templates.contains(key); }

	/// The template under `key`: at once when loaded, otherwise after the latency in frames; loads finish in
	/// the order their frames run out (start order among equals). An unknown key logs an error and gives null.
	Task<const Template*> LoadAsync(const std::string& key);
	Task<const Template*> LoadAsync(const AssetReference& reference) { return LoadAsync(reference.key); }
	[[nodiscard]] bool IsLoaded(const std::string& key) const { return _loaded.contains(key); }
	/// Unloads an asset (the next load waits again); false when it was not loaded.
	bool Release(const std::string& key);
	void ReleaseAll();

	/// Loads, then instantiates as a tracked instance (at the parent's pose, or at a given one). Null when the
	/// load fails or the parent was destroyed meanwhile.
	Task<GameObject*> InstantiateAsync(std::string key, Transform* parent = nullptr);
	Task<GameObject*> InstantiateAsync(std::string key, Vector3 position, Quaternion rotation, Transform* parent);
	Task<GameObject*> InstantiateAsync(const AssetReference& reference, Transform* parent = nullptr)
	{
		return InstantiateAsync(reference.key, parent);
	}
	/// Destroys an object made by InstantiateAsync (at the end of the frame); false for any other object, or
	/// for an instance released already.
	bool ReleaseInstance(GameObject& object);
	[[nodiscard]] bool IsInstance(const GameObject& object) const;

	/// Frames a load takes (at least 1; tests raise it). Applies to loads started afterwards.
	void SetLatencyFrames(int frames) { _latencyFrames = frames < 1 ? 1 : frames; }
	[[nodiscard]] int latencyFrames() const { return _latencyFrames; }
	[[nodiscard]] int pendingLoadCount() const { return static_cast<int>(_pending.size()); }

	/// Frame loop: counts down pending loads and finishes those whose frames are up.
	void Update();

private:
	struct PendingLoad {
		std::string key;
		int framesLeft;
		TaskCompletionSource<const Template*> done;
	};
	Task<GameObject*> Instantiate(std::string key, const Vector3* position, const Quaternion* rotation,
		Transform* parent);

	Runtime& _runtime;
	std::map<std::string, std::unique_ptr<Template>> _templates;
	std::set<std::string> _loaded;
	std::vector<PendingLoad> _pending;
	std::vector<Ref<GameObject>> _instances;
	int _latencyFrames = 1;
};

}
