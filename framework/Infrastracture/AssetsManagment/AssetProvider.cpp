/*
 * Creates objects from resource templates and loads templates from the catalogue. Each load that
 * misses the cache is recorded under its asset id, and CleanUp releases the asset once per record.
 * The first successful result is cached and answers later loads without a new record.
 */
#include "framework/Infrastracture/AssetsManagment/AssetProvider.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace Kestrane::Infastructure {

AssetProvider::AssetProvider(engine::Runtime& runtime) : _runtime(runtime) {}

AssetProvider::~AssetProvider()
{
	*_alive = false;
}

void AssetProvider::CleanUp()
{
	for (const auto& [assetId, loads] : _handles)
		for (std::size_t load = 0; load < loads.size(); ++load)
			_runtime.catalogue().Release(assetId);
	_handles.clear();
	_completed.clear();
	// Loads still waiting hold the old number, so their results stay out of the emptied cache.
	++_generation;
}

engine::GameObject* AssetProvider::Instantiate(const std::string& path)
{
	return Instantiate(path, engine::math::Zero, engine::math::Identity, nullptr);
}

engine::GameObject* AssetProvider::Instantiate(const std::string& path, const engine::Vector3& at)
{
	return Instantiate(path, at, engine::math::Identity, nullptr);
}

engine::GameObject* AssetProvider::Instantiate(
	const std::string& path, const engine::Vector3& at, const engine::Quaternion& rotation)
{
	return Instantiate(path, at, rotation, nullptr);
}

engine::GameObject* AssetProvider::Instantiate(const std::string& path, const engine::Vector3& at,
	const engine::Quaternion& rotation, engine::Transform* parent)
{
	const engine::Template* source = _runtime.resources().TryLoad(path);
	if (source == nullptr) {
		engine::Log::Error("Wrong path: \"" + path + "\"");
		return nullptr;
	}
	return &_runtime.Instantiate(*source, at, rotation, parent);
}

engine::Task<const engine::Template*> AssetProvider::Load(engine::AssetReference reference)
{
	const std::string assetId = reference.key;
	if (const auto cached = _completed.find(assetId); cached != _completed.end())
		co_return cached->second;
	// Recorded before the wait, so a clean-up in the meantime releases this load too. Two
	// overlapping loads of one asset make two records and get two releases.
	_handles[assetId].push_back(++_nextHandle);
	// The coroutine keeps its own share of the flag, because the provider may be destroyed during
	// the wait. After it, the flag has to be tested first: reading _generation or _completed would
	// touch a dead object.
	const std::shared_ptr<bool> alive = _alive;
	const int generation = _generation;
	const engine::Template* loaded = co_await _runtime.catalogue().LoadAsync(assetId);
	// Only the first load of an asset to finish is cached; a failed load is not.
	if (*alive && generation == _generation && loaded != nullptr && !_completed.contains(assetId))
		_completed.emplace(assetId, loaded);
	co_return loaded;
}

int AssetProvider::HandleCount(const std::string& assetId) const
{
	const auto found = _handles.find(assetId);
	return found != _handles.end() ? static_cast<int>(found->second.size()) : 0;
}

}
