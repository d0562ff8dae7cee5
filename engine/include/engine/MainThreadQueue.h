#pragma once
// Placeholder until this subsystem lands; its hooks are what the frame loop calls.
namespace engine {
class Runtime;
class MainThreadQueue final {
public:
	/// Runs the continuations that other threads and finished tasks queued for the main thread.
	void Drain() {}
};
}
