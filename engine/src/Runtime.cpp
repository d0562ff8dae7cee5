/*
 * Owns the subsystems and the game objects, and drives them frame by frame. Frame advances the
 * time, then runs input, scene loading, fixed steps, pending Starts, updates, routines, tweens,
 * late updates and queued destruction in a fixed order. Started components sit in three sorted
 * hook lists, so a pass visits just those with something to run. CreateGameObject and Instantiate
 * make objects that stay asleep while a build is open and are woken afterwards as a group.
 * Shutdown runs the quit hooks, destroys what is left and stops further frames.
 */
#include "engine/Runtime.h"

#include "engine/AudioSystem.h"
#include "engine/Catalogue.h"
#include "engine/Clock.h"
#include "engine/DiContainer.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Physics.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/RenderModel.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/TweenManager.h"
#include "engine/UiSystem.h"

#include <algorithm>
#include <filesystem>
#include <cmath>

namespace engine {

Runtime::Runtime(RuntimeOptions options) : _options(std::move(options))
{
	_random = std::make_unique<Random>();
	_random->Seed(_options.seed);
	_clock = std::make_unique<Clock>();
	_input = std::make_unique<Input>();
	_physics = std::make_unique<Physics>(*this);
	_tweens = std::make_unique<TweenManager>(*this);
	_routines = std::make_unique<RoutineScheduler>(*this);
	_mainThread = std::make_unique<MainThreadQueue>();
	_ui = std::make_unique<UiSystem>(*this);
	_audio = std::make_unique<AudioSystem>();
	_render = std::make_unique<RenderModel>(*this);
	_projectContainer = std::make_unique<DiContainer>();
	_scenes = std::make_unique<SceneManager>(*this);
	_resources = std::make_unique<Resources>();
	_catalogue = std::make_unique<Catalogue>(*this);
	const std::filesystem::path preferencesFile =
		_options.dataDir.empty() ? std::filesystem::path() : std::filesystem::path(_options.dataDir) / "preferences.json";
	// The store gets the clock's raw pointer, so the clock has to exist by now.
	_preferences = std::make_unique<PreferenceStore>(preferencesFile, _clock.get());
	_preferences->Load();
}

Runtime::~Runtime()
{
	// Comes first because destroying the remaining objects still calls on the routines, the scenes
	// and the containers.
	Shutdown();
	// Subsystems go in reverse order of need: nothing of the game is left to call them.
	_catalogue.reset();
	_scenes.reset();
	_projectContainer.reset();
	_routines.reset();
	_tweens.reset();
	_ui.reset();
	_render.reset();
	_physics.reset();
}

void Runtime::Frame(float deltaSeconds)
{
	if (_shutDown)
		return;
	// While this is set, Quit leaves its hooks to the end of the frame, so they do not run in the
	// middle of an update pass.
	_inFrame = true;
	_time._deltaTime = deltaSeconds;
	_time._time += deltaSeconds;
	++_time._frameCount;

	_input->BeginFrame();
	_ui->ProcessInput();
	_scenes->Update();
	_catalogue->Update();
	// Fixed steps run ahead of StartPending, so a component started in this frame gets its first
	// FixedUpdate in the next frame. Its Update follows in this one.
	RunFixedSteps();
	StartPending();
	UpdateAll();
	_projectContainer->Tick();
	if (DiContainer* scene = _scenes->TryGetSceneContainer())
		scene->Tick();
	_mainThread->Drain();
	_routines->ResumeAll();
	_tweens->Update(deltaSeconds);
	LateUpdateAll();
	// Destroyed objects stay in memory until here, so pointers taken earlier in the frame hold
	// through the update and late update passes.
	FlushDestroys();
	_inFrame = false;
	if (_quitRequested && !_quitHooksRan)
		CallQuitHooks();
	if (_renderHook)
		_renderHook();
}

void Runtime::RunFrames(int frames, float deltaSeconds)
{
	for (int i = 0; i < frames && !_quitRequested; ++i)
		Frame(deltaSeconds);
}

void Runtime::RunFor(float seconds, float deltaSeconds)
{
	// Frame times add up with rounding errors; being a millionth of a second short counts as
	// arrived, which saves an extra frame. deltaSeconds must be above zero for the time to get
	// there.
	const double end = _time._time + seconds - 1e-6;
	while (_time._time < end && !_quitRequested)
		Frame(deltaSeconds);
}

bool Runtime::RunUntil(const std::function<bool()>& condition, int maxFrames, float deltaSeconds)
{
	// With maxFrames 3 the condition is asked up to four times: before each frame and once after
	// the last. It is asked ahead of the quit check, so a condition met in the frame that quits
	// still gives true.
	for (int i = 0; i < maxFrames; ++i) {
		if (condition())
			return true;
		if (_quitRequested)
			return false;
		Frame(deltaSeconds);
	}
	return condition();
}

void Runtime::RunFixedSteps()
{
	int steps = 1;
	if (!_time._oneStepPerFrame) {
		_time._fixedAccumulator += _time._deltaTime;
		const double step = _time._fixedDeltaTime;
		// Whole steps are taken and the rest is carried over. With a step of 0.02 and frames of
		// 0.05, the first frame runs 2 steps and keeps 0.01; the second has 0.06 and runs 3. The
		// 1e-9 lets a sum that is a hair short of a whole step count as one.
		steps = static_cast<int>(std::floor((_time._fixedAccumulator + 1e-9) / step));
		_time._fixedAccumulator -= steps * step;
		// A long frame would otherwise cause more steps, which make the next frame longer still.
		// With a limit of 5, 8 due steps run as 5 and the leftover time is dropped.
		if (steps > _time._maxStepsPerFrame) {
			steps = _time._maxStepsPerFrame;
			_time._fixedAccumulator = 0.0;
		}
	}
	for (int i = 0; i < steps; ++i) {
		_time._inFixedStep = true;
		RunHookList(_fixedUpdaters, &Component::FixedUpdate);
		_physics->Step(_time._fixedDeltaTime);
		_time._inFixedStep = false;
	}
}

void Runtime::StartPending()
{
	// The list is taken out first, so components that a Start enables queue up for the next frame
	// and do not disturb this loop.
	auto pending = std::move(_pendingStart);
	_pendingStart.clear();
	for (auto& ref : pending) {
		Component* component = ref.Get();
		if (component == nullptr)
			continue;
		// Cleared even if the component is skipped below, so that EnableComponent can queue it
		// again when it is next enabled.
		component->_startQueued = false;
		// An object destroyed before its first frame (say, from its own Awake) never starts.
		if (component->_started || component->_destroyQueued || component->gameObject()._destroyQueued ||
			!component->isActiveAndEnabled())
			continue;
		// Must be set before the lists are joined, since LeaveHookLists ignores a component
		// without it and would leave a dangling entry behind.
		component->_started = true;
		JoinHookLists(*component);
		component->Start();
	}
}

void Runtime::UpdateAll() { RunHookList(_updaters, &Component::Update); }

void Runtime::LateUpdateAll() { RunHookList(_lateUpdaters, &Component::LateUpdate); }

std::uint64_t Runtime::HookOrder(const Component& component)
{
	// Sorts by object first and by component within the object: object 3 with component 7 gives 3
	// * 2^32 + 7 = 12884901895. Component serials must stay below 2^32, or they would spill into
	// the object part.
	return (std::uint64_t{component._gameObject->_serial} << 32U) | component._serial;
}

void Runtime::JoinHookLists(Component& component)
{
	const std::uint64_t order = HookOrder(component);
	for (HookList* list : {&_fixedUpdaters, &_updaters, &_lateUpdaters}) {
		if ((component._emptyHooks & list->emptyBit) != 0)
			continue;
		auto& entries = list->entries;
		const auto at = std::lower_bound(entries.begin(), entries.end(), order,
			[](const HookEntry& entry, std::uint64_t key) { return entry.order < key; });
		if (at == entries.end() || at->order != order)
			entries.insert(at, HookEntry{order, &component});
	}
}

void Runtime::LeaveHookLists(Component& component)
{
	if (!component._started)
		return;
	const std::uint64_t order = HookOrder(component);
	for (HookList* list : {&_fixedUpdaters, &_updaters, &_lateUpdaters}) {
		auto& entries = list->entries;
		const auto at = std::lower_bound(entries.begin(), entries.end(), order,
			[](const HookEntry& entry, std::uint64_t key) { return entry.order < key; });
		if (at == entries.end() || at->order != order)
			continue;
		// Erasing would shift the entries under a running index loop. The hole keeps its order
		// value, so binary search in the list still works.
		if (_hookPasses > 0) {
			at->component = nullptr;
			list->holes = true;
		} else {
			entries.erase(at);
		}
	}
}

void Runtime::RunHookList(HookList& list, void (Component::*hook)())
{
	// An index loop: hooks may start nothing new (that waits for the next Start pass), but they may destroy
	// at once (a scene built now), which leaves holes.
	++_hookPasses;
	for (std::size_t i = 0; i < list.entries.size(); ++i) {
		Component* component = list.entries[i].component;
		if (component == nullptr)
			continue;
		if (!component->_enabled || !component->_enabledCalled || !component->_gameObject->_activeInHierarchy)
			continue;
		(component->*hook)();
		// The entry is compared first because the hook may have destroyed its component, which
		// turns the entry into a hole; component must not be read in that case. A bit set after
		// the call means the hook has nothing to do, so the entry is dropped.
		if (list.entries[i].component == component && (component->_emptyHooks & list.emptyBit) != 0) {
			list.entries[i].component = nullptr;
			list.holes = true;
		}
	}
	// The outermost pass cleans up all three lists, because a hook of one list can leave holes in
	// the others.
	if (--_hookPasses == 0)
		for (HookList* each : {&_fixedUpdaters, &_updaters, &_lateUpdaters})
			if (each->holes) {
				std::erase_if(each->entries, [](const HookEntry& entry) { return entry.component == nullptr; });
				each->holes = false;
			}
}

GameObject& Runtime::CreateGameObject(std::string name, Transform* parent)
{
	auto object = std::make_unique<GameObject>(*this, std::move(name));
	GameObject& created = *object;
	created._serial = _nextObjectSerial++;
	NoteLayoutChange();
	created._sceneId = _currentSceneId;
	// Outside a build the object counts as born at once, so components added to it wake as they
	// are attached. Inside a build they wait for BirthSubtree.
	created._born = _buildDepth == 0;
	if (parent != nullptr)
		created._transform.SetParent(parent, false);
	if (!created._born && _templateBuilt != nullptr)
		_templateBuilt->emplace_back(&created);
	_objects.push_back(std::move(object));
	return created;
}

DiContainer* Runtime::TryGetActiveScope() const
{
	if (DiContainer* scene = _scenes->TryGetSceneContainer())
		return scene;
	// Until the project is composed there is no scope at all, and callers then skip injection.
	return _scenes->projectComposed() ? _projectContainer.get() : nullptr;
}

GameObject& Runtime::Instantiate(const Template& source, Transform* parent)
{
	return Instantiate(source, parent != nullptr ? parent->position() : math::Zero,
		parent != nullptr ? parent->rotation() : math::Identity, parent);
}

GameObject& Runtime::Instantiate(const Template& source, const Vector3& position, const Quaternion& rotation,
	Transform* parent)
{
	// The outermost template collects everything its builders create, so that objects made outside
	// its own tree (a nested Instantiate without a parent, say) are woken with it too.
	std::vector<Ref<GameObject>> built;
	const bool outermost = _buildDepth == 0;
	if (outermost)
		_templateBuilt = &built;
	BeginBuild();
	GameObject& root = CreateGameObject(source.name, parent);
	if (source.build)
		source.build(root);
	else
		Log::Error("Instantiate: template \"" + source.name + "\" has no builder");
	EndBuild();
	// Placed before anything wakes, so Awake sees the final position. The values are applied after
	// the builder, and so override a root position it may have set.
	root._transform.SetPositionAndRotation(position, rotation);
	// A nested call, or one made in a scene builder, returns its object still asleep; whoever
	// opened the outer build wakes it.
	if (!outermost)
		return root;
	_templateBuilt = nullptr;
	// Everything the template built is injected before any of it wakes, so Awake sees its services.
	if (DiContainer* scope = TryGetActiveScope()) {
		scope->InjectGameObject(root);
		for (const auto& ref : built)
			if (GameObject* object = ref.Get())
				scope->InjectGameObject(*object);
	}
	BirthSubtree(root);
	for (const auto& ref : built) {
		GameObject* object = ref.Get();
		if (object == nullptr || object->_born)
			continue;
		// Climbs to the topmost ancestor that is not yet born, so that parents wake before their
		// children.
		while (object->_transform.parent() != nullptr && !object->_transform.parent()->gameObject()._born)
			object = &object->_transform.parent()->gameObject();
		BirthSubtree(*object);
	}
	return root;
}

GameObject* Runtime::TryFind(std::string_view nameOrPath) const
{
	// A slash switches from comparing names to comparing whole paths. Either way the first active
	// match in list order wins.
	const bool isPath = nameOrPath.find('/') != std::string_view::npos;
	for (const auto& object : _objects) {
		if (object->_destroyQueued || !object->activeInHierarchy())
			continue;
		if (isPath ? object->Path() == nameOrPath : object->name() == nameOrPath)
			return object.get();
	}
	return nullptr;
}

std::vector<GameObject*> Runtime::RootObjects() const
{
	std::vector<GameObject*> roots;
	for (const auto& object : _objects)
		if (object->_transform.parent() == nullptr && !object->_destroyQueued)
			roots.push_back(object.get());
	return roots;
}

void Runtime::Quit()
{
	_quitRequested = true;
	if (!_inFrame && !_quitHooksRan)
		CallQuitHooks();
}

void Runtime::CallQuitHooks()
{
	// Set before the hooks run, so a hook that calls Quit does not start them again.
	_quitHooksRan = true;
	// Index loops, because a hook may create objects or add components, and that can move the
	// storage of both lists.
	for (std::size_t o = 0; o < _objects.size(); ++o) {
		GameObject* object = _objects[o].get();
		if (!object->IsAlive() || !object->_born || !object->activeInHierarchy())
			continue;
		for (std::size_t c = 0; c < object->_components.size(); ++c)
			if (object->_components[c]->_awoken)
				object->_components[c]->OnApplicationQuit();
	}
}

void Runtime::Shutdown()
{
	if (_shutDown)
		return;
	// The hooks run while the scene and its services still exist. After them the active scene
	// goes, then the roots that outlived it, and last the project container, which is the parent
	// of the scene containers.
	if (!_quitHooksRan)
		CallQuitHooks();
	_quitRequested = true;
	_shutDown = true;
	_scenes->UnloadActive();
	std::vector<GameObject*> roots;
	for (auto& object : _objects)
		if (object->_transform.parent() == nullptr)
			roots.push_back(object.get());
	DestroyNow(std::move(roots));
	_projectContainer->Dispose();
}

}
