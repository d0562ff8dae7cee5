/*
 * Holds the light and the lists of mesh renderers, particle systems and decals that are currently
 * registered. Components add and remove themselves, and the lists keep Refs, so an object that
 * dies without unregistering is skipped when the lists are read. Readers get raw pointers, which
 * are good only while the objects live.
 */
#include "engine/RenderModel.h"

#include "engine/render/DecalProjector.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>

namespace engine {

namespace {

template <class T>
void Add(std::vector<Ref<T>>& list, T& item)
{
	// Registering the same object twice leaves one entry, so it is not listed twice.
	const bool present = std::any_of(list.begin(), list.end(), [&](const Ref<T>& ref) { return ref.Address() == &item; });
	if (!present)
		list.emplace_back(&item);
}

template <class T>
void Remove(std::vector<Ref<T>>& list, T& item)
{
	// Dead entries of the same list are swept out along with the item.
	std::erase_if(list, [&](const Ref<T>& ref) { return ref.Address() == &item || !ref.Alive(); });
}

template <class T>
void CollectLive(const std::vector<Ref<T>>& list, std::vector<T*>& live)
{
	// Old contents are discarded but the capacity stays, so a caller can reuse one vector without
	// allocating each time.
	live.clear();
	for (const Ref<T>& ref : list)
		if (T* item = ref.Get())
			live.push_back(item);
}

template <class T>
std::vector<T*> Live(const std::vector<Ref<T>>& list)
{
	std::vector<T*> live;
	live.reserve(list.size());
	CollectLive(list, live);
	return live;
}

}

// The model keeps no link to its runtime: everything it holds registers itself.
RenderModel::RenderModel(Runtime&) {}

void RenderModel::SetLight(const DirectionalLight& light)
{
	_light = light;
	// Consumers can rely on the stored direction being normalised, whatever length was passed in.
	_light.direction = math::Normalize(light.direction);
}

std::vector<MeshRenderer*> RenderModel::MeshRenderers() const { return Live(_renderers); }
std::vector<ParticleSystem*> RenderModel::ParticleSystems() const { return Live(_particles); }
std::vector<DecalProjector*> RenderModel::Decals() const { return Live(_decals); }
void RenderModel::CollectMeshRenderers(std::vector<MeshRenderer*>& into) const { CollectLive(_renderers, into); }
void RenderModel::CollectParticleSystems(std::vector<ParticleSystem*>& into) const { CollectLive(_particles, into); }
void RenderModel::CollectDecals(std::vector<DecalProjector*>& into) const { CollectLive(_decals, into); }

void RenderModel::Register(MeshRenderer& renderer) { Add(_renderers, renderer); }
void RenderModel::Unregister(MeshRenderer& renderer) { Remove(_renderers, renderer); }
void RenderModel::Register(ParticleSystem& system) { Add(_particles, system); }
void RenderModel::Unregister(ParticleSystem& system) { Remove(_particles, system); }
void RenderModel::Register(DecalProjector& decal) { Add(_decals, decal); }
void RenderModel::Unregister(DecalProjector& decal) { Remove(_decals, decal); }

}
