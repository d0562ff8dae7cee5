/*
 * Makes the four kinds of effect through one private Create, so the public methods differ only in
 * the path they pass. The container supplies the provider and the paths through
 * InjectDependencies, which calls Construct.
 */
#pragma once
#include "engine/DiContainer.h"
#include "framework/Infrastracture/Pools/EffectsPath.h"
#include "framework/Infrastracture/Pools/IEffectFactory.h"

#include <string>

namespace Kestrane::Infastructure {

class IAssetProvider;

/// Instantiates the effect templates at the paths of EffectsPath (origin, no rotation, no parent).
class EffectFactory final : public IEffectFactory {
public:
	void Construct(IAssetProvider& assetProvider, EffectsPath effectsPath);
	void InjectDependencies(engine::DiContainer& container);

	BaseEffect* CreateAttackEffect() override { return Create(_effectPath.AttackEffectPath); }
	BaseEffect* CreateDamageEffect() override { return Create(_effectPath.DamageEffectPath); }
	BaseEffect* CreateFitEffect() override { return Create(_effectPath.FittEffectPath); }
	BaseEffect* CreateStarEffect() override { return Create(_effectPath.StarEffectPath); }

private:
	BaseEffect* Create(const std::string& path);

	// Not owned, and null until Construct has run; the provider must outlive this factory.
	IAssetProvider* _assetProvider = nullptr;
	EffectsPath _effectPath;
};

}
