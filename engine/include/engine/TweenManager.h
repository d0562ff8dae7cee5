#pragma once
// Placeholder until this subsystem lands; its hooks are what the frame loop calls.
namespace engine {
class Runtime;
class TweenManager final {
public:
	explicit TweenManager(Runtime& runtime) : _runtime(runtime) {}
	/// Advances every tween by `seconds` of scaled time.
	void Update(float seconds) { (void)seconds; }
private:
	Runtime& _runtime;
};
}
