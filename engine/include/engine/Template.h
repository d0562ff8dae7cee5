#pragma once
#include <functional>
#include <string>

namespace engine {

class GameObject;

/// A template (prefab): a builder that fills a fresh root object with components and children.
/// The root arrives named after the template; hooks run only after the builder returns.
struct Template {
	std::string name;
	std::function<void(GameObject& root)> build;

	[[nodiscard]] bool IsValid() const { return static_cast<bool>(build); }
};

}
