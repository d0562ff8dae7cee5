/*
 * Turns a template path into a scene object through the asset provider and hands back the
 * BaseEffect found in it. Construct has to run first; until then Create returns null.
 */
#include "framework/Infrastracture/Pools/EffectFactory.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "framework/Infrastracture/AssetsManagment/IAssetProvider.h"
#include "framework/Infrastracture/Pools/BaseEffect.h"

namespace Kestrane::Infastructure {

void EffectFactory::InjectDependencies(engine::DiContainer& container) { container.Invoke(this, &EffectFactory::Construct); }

void EffectFactory::Construct(IAssetProvider& assetProvider, EffectsPath effectsPath)
{
	_assetProvider = &assetProvider;
	_effectPath = std::move(effectsPath);
}

BaseEffect* EffectFactory::Create(const std::string& path)
{
	if (_assetProvider == nullptr)
		return nullptr;
	engine::GameObject* created = _assetProvider->Instantiate(path);
	// Null means either that no object was made or that it holds no BaseEffect.
	return created != nullptr ? created->TryGetComponentInChildren<BaseEffect>(true) : nullptr;
}

}
