#pragma once
// Placeholder until routines land.
namespace engine {
class Component;
class Routine final {};
class RoutineHandle final {};
class Runtime;
class RoutineScheduler final {
public:
	explicit RoutineScheduler(Runtime& runtime) { (void)runtime; }
	RoutineHandle Start(Component* owner, Routine routine) { (void)owner; (void)routine; return {}; }
	void Stop(const RoutineHandle& handle) { (void)handle; }
	void StopAllOwnedBy(const Component* owner) { (void)owner; }
	/// Resumes every routine whose wait is over.
	void ResumeAll() {}
};
}
