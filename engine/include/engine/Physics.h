#pragma once
// Placeholder until this subsystem lands; its hooks are what the frame loop calls.
namespace engine {
class Runtime;
class Physics final {
public:
	explicit Physics(Runtime& runtime) : _runtime(runtime) {}
	/// One physics step of `seconds`: moves bodies, then delivers trigger enter/exit.
	void Step(float seconds) { (void)seconds; }
private:
	Runtime& _runtime;
};
}
