#pragma once
#include "engine/Event.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class DiContainer;
class Runtime;

/// What a scene builder works with: it creates the scene's objects and binds the scene's services.
struct SceneContext {
	Runtime& runtime;
	DiContainer& container;
	std::string name;
	int sceneId;
};
using SceneBuilder = std::function<void(SceneContext& scene)>;

/// The progress of one asynchronous scene load.
struct SceneLoadOperation {
	std::string sceneName;
	bool isDone = false;
	/// A later load request replaced this one before it completed; it will never be done.
	bool superseded = false;
};

/// Named scenes and single-mode loading: the old scene keeps running until the load completes, then its
/// non-persistent objects are destroyed and the new scene is built, composed, injected and woken.
class SceneManager final {
public:
	explicit SceneManager(Runtime& runtime);
	~SceneManager();

	void Register(std::string name, SceneBuilder builder);
	/// Fills the project scope once, before the first scene is built: its objects are kept across
	/// scene loads and its services live for the whole run.
	void SetProjectInstaller(SceneBuilder installer) { _projectInstaller = std::move(installer); }
	[[nodiscard]] bool HasScene(const std::string& name) const { return _builders.contains(name); }
	/// Every registered scene's name, in alphabetical order.
	[[nodiscard]] std::vector<std::string> sceneNames() const
	{
		std::vector<std::string> names;
		for (const auto& [name, builder] : _builders)
			names.push_back(name);
		return names;
	}

	/// Starts loading; it completes after the load latency in frames (at least one). A request made
	/// while another is pending supersedes it. An unknown name logs an error and returns null.
	std::shared_ptr<SceneLoadOperation> LoadAsync(const std::string& name);
	/// Replaces the active scene at once (start-up and tests). Asked while a scene is being built, it
	/// waits for that build and completes on the next frame.
	bool LoadNow(const std::string& name);

	[[nodiscard]] const std::string& activeSceneName() const { return _activeName; }
	[[nodiscard]] int activeSceneId() const { return _activeId; }
	/// True once the project scope has been filled and composed (the first scene load does it).
	[[nodiscard]] bool projectComposed() const { return _projectComposed; }
	/// The active scene's DI scope, or null before the first scene.
	[[nodiscard]] DiContainer* TryGetSceneContainer() const { return _sceneContainer.get(); }
	/// Frames a load takes before it completes (tests raise it to show the old scene keeps running).
	void SetLoadLatencyFrames(int frames) { _latencyFrames = frames < 1 ? 1 : frames; }

	/// Raised after a new scene is built and woken, with its name.
	Event<const std::string&> OnSceneLoaded;
	/// Raised just before the old scene's objects are destroyed.
	Event<const std::string&> OnSceneUnloading;

	/// Frame loop: completes the pending load when its frames are up.
	void Update();
	/// Ends the active scene's scope (shutdown).
	void UnloadActive();

private:
	void Build(const std::string& name);
	void BuildScene(const std::string& name);
	void ComposeProject();

	Runtime& _runtime;
	std::map<std::string, SceneBuilder> _builders;
	SceneBuilder _projectInstaller;
	bool _projectComposed = false;
	std::unique_ptr<DiContainer> _sceneContainer;
	std::shared_ptr<SceneLoadOperation> _pending;
	int _pendingFrames = 0;
	int _latencyFrames = 1;
	std::string _activeName;
	int _activeId = 0;
	int _nextId = 1;
	bool _building = false;
};

}
