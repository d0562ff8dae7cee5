#pragma once
// Placeholder until this subsystem lands; its hooks are what the frame loop calls.
namespace engine {
class Runtime;
class Catalogue final {
public:
	explicit Catalogue(Runtime& runtime) : _runtime(runtime) {}
	/// Advances pending loads by one frame.
	void Update() {}
private:
	Runtime& _runtime;
};
}
