/*
 * Keeps templates by path: registering a path again replaces its template, and a failed lookup
 * gives null.
 */
#include "engine/Resources.h"

namespace engine {

void Resources::Register(const std::string& path, Template source) { _templates[path] = std::move(source); }

const Template* Resources::TryLoad(const std::string& path) const
{
	auto it = _templates.find(path);
	return it == _templates.end() ? nullptr : &it->second;
}

}
