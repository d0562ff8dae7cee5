#pragma once
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Time.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioSystem;
class Catalogue;
class Clock;
class DiContainer;
class Input;
class MainThreadQueue;
class Physics;
class PreferenceStore;
class Random;
class RenderModel;
class Resources;
class RoutineScheduler;
class SceneManager;
class TweenManager;
class UiSystem;

/// Settings a runtime is created with.
struct RuntimeOptions {
	std::uint64_t seed = 1;
	/// Where the preference file and logs live; empty means "no data folder" (tests that do not save).
	std::string dataDir;
};

/// The whole engine for one run: the objects, the frame loop and every subsystem.
/// One frame: input, pending scene load, physics steps (FixedUpdate, step, trigger callbacks),
/// Start of new components, Update, container ticks, task continuations, routines, tweens, LateUpdate,
/// deferred destroys, render.
class Runtime final {
public:
	explicit Runtime(RuntimeOptions options = {});
	~Runtime();
	Runtime(const Runtime&) = delete;
	Runtime& operator=(const Runtime&) = delete;

	/// Runs one frame of `deltaSeconds`.
	void Frame(float deltaSeconds);
	void RunFrames(int frames, float deltaSeconds = 1.0F / 60.0F);
	/// Runs frames until `seconds` of game time have passed.
	void RunFor(float seconds, float deltaSeconds = 1.0F / 60.0F);
	/// Runs frames until the condition holds or `maxFrames` ran; returns whether it held.
	bool RunUntil(const std::function<bool()>& condition, int maxFrames = 10000, float deltaSeconds = 1.0F / 60.0F);

	/// Asks the loop to stop: OnApplicationQuit runs on every component at the end of this frame
	/// (or at once outside a frame), then the loop reports quitRequested.
	void Quit();
	[[nodiscard]] bool quitRequested() const { return _quitRequested; }
	/// Quits if needed, destroys every object (OnDisable, OnDestroy) and ends the DI scopes. Idempotent.
	void Shutdown();

	/// A new empty object at the origin, live at once (its components wake as they are added).
	GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
	/// Builds a template: Awake and OnEnable run inside this call, Start before its first Update.
	GameObject& Instantiate(const Template& source, Transform* parent = nullptr);
	GameObject& Instantiate(
		const Template& source, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr);
	/// Destroys at the end of the frame (also when called between frames); calling it again does nothing.
	void Destroy(GameObject& object);
	void Destroy(Component& component);
	/// Runs the deferred destroys now. The frame loop does this at the end of every frame; tests that
	/// work between frames call it to see a destroy take effect.
	void FlushDestroys();
	/// Keeps a root object (and its subtree) across scene loads.
	void DontDestroyOnLoad(GameObject& object);

	/// The first active object with this name or "/"-path, or null.
	[[nodiscard]] GameObject* TryFind(std::string_view nameOrPath) const;
	[[nodiscard]] std::vector<GameObject*> RootObjects() const;
	[[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }
	template <class T>
	[[nodiscard]] T* TryFindObjectOfType(bool includeInactive = false) const
	{
		for (const auto& object : _objects)
			if (!object->_destroyQueued && (includeInactive || object->activeInHierarchy()))
				if (T* component = object->TryGetComponent<T>())
					return component;
		return nullptr;
	}
	template <class T>
	[[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) const
	{
		std::vector<T*> found;
		for (const auto& object : _objects)
			if (!object->_destroyQueued && (includeInactive || object->activeInHierarchy()))
				for (T* component : object->GetComponents<T>())
					found.push_back(component);
		return found;
	}

	[[nodiscard]] Time& time() { return _time; }
	[[nodiscard]] Random& random() { return *_random; }
	[[nodiscard]] Clock& clock() { return *_clock; }
	[[nodiscard]] Input& input() { return *_input; }
	[[nodiscard]] Physics& physics() { return *_physics; }
	[[nodiscard]] TweenManager& tweens() { return *_tweens; }
	[[nodiscard]] RoutineScheduler& routines() { return *_routines; }
	[[nodiscard]] MainThreadQueue& mainThread() { return *_mainThread; }
	[[nodiscard]] UiSystem& ui() { return *_ui; }
	[[nodiscard]] AudioSystem& audio() { return *_audio; }
	[[nodiscard]] RenderModel& render() { return *_render; }
	[[nodiscard]] SceneManager& scenes() { return *_scenes; }
	[[nodiscard]] Resources& resources() { return *_resources; }
	[[nodiscard]] Catalogue& catalogue() { return *_catalogue; }
	/// The player's key-value preferences: "preferences.json" in the data folder, loaded at creation;
	/// kept in memory only when there is no data folder.
	[[nodiscard]] PreferenceStore& preferences() { return *_preferences; }
	/// The project-wide DI scope; scene scopes are its children.
	[[nodiscard]] DiContainer& projectContainer() { return *_projectContainer; }
	/// The scope that injects objects made now (Instantiate, AddComponent on a live object): the active
	/// scene's, else the project's once it is composed; null in a run without scenes (hand-wired tests).
	[[nodiscard]] DiContainer* TryGetActiveScope() const;
	[[nodiscard]] const RuntimeOptions& options() const { return _options; }

	/// Called last in each frame (the window backend draws here).
	void SetRenderHook(std::function<void()> hook) { _renderHook = std::move(hook); }

	/// The scene new objects are created in (SceneManager sets it while building a scene).
	[[nodiscard]] int currentSceneId() const { return _currentSceneId; }

	// Used by the scene manager and templates: objects created while building are not born
	// until BirthSubtree runs their Awake and OnEnable.
	void BeginBuild() { ++_buildDepth; }
	void EndBuild() { --_buildDepth; }
	void BirthSubtree(GameObject& root);
	void SetCurrentSceneId(int sceneId) { _currentSceneId = sceneId; }
	/// Destroys every object of a scene now (hooks run), for single-mode scene loads.
	void DestroySceneObjectsNow(int sceneId);

	/// Something the UI layout reads may have changed (a rect's transform, the tree, an activation, an
	/// enable, a rect's settings, the screen): the next layout pass runs in full.
	void NoteLayoutChange() { ++_layoutEpoch; }
	[[nodiscard]] std::uint64_t layoutEpoch() const { return _layoutEpoch; }
	/// Something a rect's size reads may have changed (the tree, rect components, anchors, sizes).
	void NoteRectSizeChange()
	{
		++_sizeEpoch;
		++_layoutEpoch;
	}
	[[nodiscard]] std::uint64_t sizeEpoch() const { return _sizeEpoch; }
	/// What a path below a node finds may have changed (a parent, a sibling order or a name); nodes found
	/// by path may be kept while this stays the same and none of them is destroyed.
	void NoteHierarchyChange() { ++_hierarchyEpoch; }
	[[nodiscard]] std::uint64_t hierarchyEpoch() const { return _hierarchyEpoch; }

private:
	friend class GameObject;
	friend class Component;

	// The components that run one per-frame hook, ordered as the objects were created and the components
	// attached. A component joins when it starts and leaves when its hook turns out empty or it is destroyed;
	// a destroyed one leaves a hole (null) until the pass is over.
	struct HookEntry {
		std::uint64_t order = 0;
		Component* component = nullptr;
	};
	struct HookList {
		std::vector<HookEntry> entries;
		std::uint8_t emptyBit = 0;
		bool holes = false;
	};
	static std::uint64_t HookOrder(const Component& component);
	void JoinHookLists(Component& component);
	void LeaveHookLists(Component& component);
	void RunHookList(HookList& list, void (Component::*hook)());

	void OnComponentAttached(Component& component);
	void WakeComponent(Component& component);
	void EnableComponent(Component& component);
	void DisableComponent(Component& component);
	void ActivateSubtree(GameObject& root);
	void DeactivateSubtree(GameObject& root);
	void RunFixedSteps();
	void StartPending();
	void UpdateAll();
	void LateUpdateAll();

	void DestroyNow(std::vector<GameObject*> doomed);
	void DestroyComponentNow(Component& component);
	void CallQuitHooks();

	RuntimeOptions _options;
	Time _time;
	std::vector<std::unique_ptr<GameObject>> _objects;
	std::vector<Ref<Component>> _pendingStart;
	std::vector<Ref<GameObject>> _pendingDestroy;
	std::vector<Ref<Component>> _pendingComponentDestroy;
	HookList _fixedUpdaters{{}, Component::EmptyFixedUpdate};
	HookList _updaters{{}, Component::EmptyUpdate};
	HookList _lateUpdaters{{}, Component::EmptyLateUpdate};
	int _hookPasses = 0;
	std::uint32_t _nextObjectSerial = 0;
	std::uint32_t _nextComponentSerial = 0;
	std::uint64_t _layoutEpoch = 1;
	std::uint64_t _sizeEpoch = 1;
	std::uint64_t _hierarchyEpoch = 1;
	std::unique_ptr<Random> _random;
	std::unique_ptr<Clock> _clock;
	std::unique_ptr<Input> _input;
	std::unique_ptr<Physics> _physics;
	std::unique_ptr<TweenManager> _tweens;
	std::unique_ptr<RoutineScheduler> _routines;
	std::unique_ptr<MainThreadQueue> _mainThread;
	std::unique_ptr<UiSystem> _ui;
	std::unique_ptr<AudioSystem> _audio;
	std::unique_ptr<RenderModel> _render;
	std::unique_ptr<DiContainer> _projectContainer;
	std::unique_ptr<SceneManager> _scenes;
	std::unique_ptr<Resources> _resources;
	std::unique_ptr<Catalogue> _catalogue;
	std::unique_ptr<PreferenceStore> _preferences;
	std::function<void()> _renderHook;
	/// While the outermost Instantiate runs: every object its builders create.
	std::vector<Ref<GameObject>>* _templateBuilt = nullptr;
	int _buildDepth = 0;
	int _currentSceneId = 0;
	bool _inFrame = false;
	bool _quitRequested = false;
	bool _quitHooksRan = false;
	bool _shutDown = false;
};

}
