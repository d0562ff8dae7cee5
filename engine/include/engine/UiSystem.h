#pragma once
namespace engine { class Runtime; class UiSystem final { public: explicit UiSystem(Runtime&) {} void ProcessInput() {} }; }
