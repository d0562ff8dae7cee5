#pragma once
namespace engine { class Runtime; class RenderModel final { public: explicit RenderModel(Runtime&) {} }; }
