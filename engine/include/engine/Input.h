#pragma once
namespace engine { class Input final { public: void BeginFrame() {} }; }
