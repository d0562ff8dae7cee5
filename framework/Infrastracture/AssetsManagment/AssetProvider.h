#pragma once
#include "engine/DiContainer.h"
#include "framework/Infrastracture/AssetsManagment/IAssetProvider.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace Kestrane::Infastructure {

/// IAssetProvider over the engine's built-in resources and catalogue. Bound project-wide as IAssetProvider.
class AssetProvider final : public IAssetProvider {
public:
	using Dependencies = engine::Inject<engine::Runtime&>;

	explicit AssetProvider(engine::Runtime& runtime);
	~AssetProvider() override;

	void CleanUp() override;
	engine::GameObject* Instantiate(const std::string& path) override;
	engine::GameObject* Instantiate(const std::string& path, const engine::Vector3& at) override;
	engine::GameObject* Instantiate(
		const std::string& path, const engine::Vector3& at, const engine::Quaternion& rotation) override;
	engine::GameObject* Instantiate(const std::string& path, const engine::Vector3& at,
		const engine::Quaternion& rotation, engine::Transform* parent) override;
	engine::Task<const engine::Template*> Load(engine::AssetReference reference) override;

	/// Catalogue loads started for `assetId` since the last clean-up.
	[[nodiscard]] int HandleCount(const std::string& assetId) const;
	[[nodiscard]] bool IsCached(const std::string& assetId) const { return _completed.contains(assetId); }

private:
	engine::Runtime& _runtime;
	std::map<std::string, const engine::Template*> _completed;
	std::map<std::string, std::vector<int>> _handles;
	int _nextHandle = 0;
	/// Counts clean-ups, so that a load started before one does not fill the cache after it.
	int _generation = 0;
	/// Cleared on destruction, so that loads finishing after the provider is gone record nothing.
	std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}
