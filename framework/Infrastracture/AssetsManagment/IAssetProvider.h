#pragma once
#include "engine/Catalogue.h"
#include "engine/Math.h"
#include "engine/Task.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
struct Template;
}

namespace Kestrane::Infastructure {

/// The one place the game gets its templates from: built-in resources by path (copied at once) and the
/// asset catalogue by reference (loaded asynchronously, cached per asset until CleanUp).
class IAssetProvider {
public:
	virtual ~IAssetProvider() = default;

	/// Releases every catalogue load made since the last clean-up and empties the cache.
	virtual void CleanUp() = 0;
	/// A copy of the template at `path`, or null (after the error "Wrong path: "...") when there is none.
	virtual engine::GameObject* Instantiate(const std::string& path) = 0;
	virtual engine::GameObject* Instantiate(const std::string& path, const engine::Vector3& at) = 0;
	virtual engine::GameObject* Instantiate(
		const std::string& path, const engine::Vector3& at, const engine::Quaternion& rotation) = 0;
	virtual engine::GameObject* Instantiate(const std::string& path, const engine::Vector3& at,
		const engine::Quaternion& rotation, engine::Transform* parent) = 0;
	/// The catalogue asset of `reference`: at once from the cache when this scene loaded it already,
	/// otherwise by a new catalogue load. Null when the load fails.
	virtual engine::Task<const engine::Template*> Load(engine::AssetReference reference) = 0;
};

}
