#pragma once
#include "engine/Template.h"

#include <map>
#include <string>

namespace engine {

/// The built-in resources table: templates registered under a path, found synchronously.
class Resources final {
public:
	void Register(const std::string& path, Template source);
	[[nodiscard]] bool Has(const std::string& path) const { return _templates.contains(path); }
	/// The template at `path`, or null when none is registered.
	[[nodiscard]] const Template* TryLoad(const std::string& path) const;

private:
	std::map<std::string, Template> _templates;
};

}
