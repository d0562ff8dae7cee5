#pragma once

namespace Kestrane::Infastructure {

class BaseEffect;

/// Makes new effect objects from the templates of EffectsPath; null when a path holds no template.
class IEffectFactory {
public:
	virtual ~IEffectFactory() = default;
	virtual BaseEffect* CreateAttackEffect() = 0;
	virtual BaseEffect* CreateDamageEffect() = 0;
	virtual BaseEffect* CreateFitEffect() = 0;
	virtual BaseEffect* CreateStarEffect() = 0;
};

}
