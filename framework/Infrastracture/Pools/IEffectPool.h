#pragma once

namespace Kestrane::Infastructure {

class BaseEffect;

/// The fit, attack, damage and star effect pools. Each get returns an active effect of its kind, or
/// null when none can be made; Clear forgets the idle effects before a scene load.
class IEffectPool {
public:
	virtual ~IEffectPool() = default;
	virtual BaseEffect* GetFitEffect() = 0;
	virtual BaseEffect* GetAttackEffect() = 0;
	virtual BaseEffect* GetDamageEffect() = 0;
	virtual BaseEffect* GetStarParticle() = 0;
	virtual void Clear() = 0;
};

}
