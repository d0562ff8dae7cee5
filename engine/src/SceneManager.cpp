/*
 * Loads scenes by name from registered builders, with one active at a time. LoadAsync leaves a
 * pending operation that Update counts down, while LoadNow builds at once unless a build is
 * already running. A build composes the project on first use, unloads the old scene, runs the
 * builder with objects kept asleep, composes the new container, injects the objects and then wakes
 * them. That order lets Awake find its services ready.
 */
#include "engine/SceneManager.h"

#include "engine/DiContainer.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

SceneManager::SceneManager(Runtime& runtime) : _runtime(runtime) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, SceneBuilder builder) { _builders[std::move(name)] = std::move(builder); }

std::shared_ptr<SceneLoadOperation> SceneManager::LoadAsync(const std::string& name)
{
	if (!HasScene(name)) {
		Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
		return nullptr;
	}
	// One load can be pending at a time; the flag tells the holder of the older operation that it
	// will not finish.
	if (_pending)
		_pending->superseded = true;
	_pending = std::make_shared<SceneLoadOperation>();
	_pending->sceneName = name;
	_pendingFrames = _latencyFrames;
	return _pending;
}

bool SceneManager::LoadNow(const std::string& name)
{
	if (!HasScene(name)) {
		Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
		return false;
	}
	// A scene that is still being built (its builder, composition or Awake asked for another scene)
	// finishes first; the new one follows on the next frame.
	if (_building) {
		(void)LoadAsync(name);
		_pendingFrames = 1;
		return true;
	}
	if (_pending) {
		_pending->superseded = true;
		_pending.reset();
	}
	Build(name);
	return true;
}

void SceneManager::Update()
{
	// The count drops once per frame: 1 builds in the next Update, 3 in the third.
	if (!_pending || --_pendingFrames > 0)
		return;
	auto operation = std::move(_pending);
	// Emptied before the build, because the builder may ask for another scene; clearing it
	// afterwards would lose that request.
	_pending.reset();
	Build(operation->sceneName);
	operation->isDone = true;
}

void SceneManager::UnloadActive()
{
	if (!_sceneContainer)
		return;
	OnSceneUnloading.Raise(_activeName);
	// Services are disposed while the scene's objects still exist, and the container itself is
	// freed after them.
	_sceneContainer->Dispose();
	_runtime.DestroySceneObjectsNow(_activeId);
	_sceneContainer.reset();
}

void SceneManager::ComposeProject()
{
	// Set before composing, so that TryGetActiveScope already hands out the project container to
	// objects created on the way.
	_projectComposed = true;
	DiContainer& project = _runtime.projectContainer();
	if (_projectInstaller) {
		_runtime.SetCurrentSceneId(-1);
		_runtime.BeginBuild();
		SceneContext context{_runtime, project, "ProjectContext", -1};
		_projectInstaller(context);
		_runtime.EndBuild();
	}
	std::vector<GameObject*> roots;
	for (GameObject* root : _runtime.RootObjects())
		if (root->sceneId() == -1)
			roots.push_back(root);
	project.Compose();
	for (GameObject* root : roots)
		project.InjectGameObject(*root);
	for (GameObject* root : roots)
		if (root->IsAlive())
			_runtime.BirthSubtree(*root);
}

void SceneManager::Build(const std::string& name)
{
	_building = true;
	BuildScene(name);
	_building = false;
}

void SceneManager::BuildScene(const std::string& name)
{
	if (!_projectComposed)
		ComposeProject();
	// The old scene goes after the project is composed but before the new container exists, so the
	// two scenes do not overlap.
	UnloadActive();
	const int id = _nextId++;
	_activeName = name;
	_activeId = id;
	_sceneContainer = std::make_unique<DiContainer>(&_runtime.projectContainer());
	_runtime.SetCurrentSceneId(id);

	_runtime.BeginBuild();
	SceneContext context{_runtime, *_sceneContainer, name, id};
	_builders.at(name)(context);
	_runtime.EndBuild();

	// Only what the builder made is injected here; objects that services create later inject themselves.
	std::vector<GameObject*> roots;
	for (GameObject* root : _runtime.RootObjects())
		if (root->sceneId() == id)
			roots.push_back(root);
	_sceneContainer->Compose();
	for (GameObject* root : roots)
		_sceneContainer->InjectGameObject(*root);
	for (GameObject* root : roots)
		if (root->IsAlive())
			_runtime.BirthSubtree(*root);
	OnSceneLoaded.Raise(name);
}

}
