#pragma once
// Placeholder until this subsystem lands; its hooks are what the frame loop calls.
namespace engine {
class Runtime;
class AudioSystem final {
public:
};
}
