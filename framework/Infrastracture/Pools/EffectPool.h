#pragma once
#include "engine/DiContainer.h"
#include "framework/Infrastracture/Pools/IEffectPool.h"
#include "framework/Infrastracture/Pools/ObjectPool.h"

#include <functional>

namespace Kestrane::Infastructure {

class IEffectFactory;

/// Four pools of effects that make effects on demand and keep at most 10000 idle ones each.
/// Taking activates an effect's object, its return at the end of a play deactivates it.
class EffectPool final : public IEffectPool {
public:
	static constexpr int DefaultCapacity = 10;
	static constexpr int MaxSize = 10000;

	EffectPool();

	void Construct(IEffectFactory& effectFactory);
	void InjectDependencies(engine::DiContainer& container);

	BaseEffect* GetFitEffect() override { return _fitEffectPool.Get(); }
	BaseEffect* GetAttackEffect() override { return _attackEffectPool.Get(); }
	BaseEffect* GetDamageEffect() override { return _damageEffectPool.Get(); }
	BaseEffect* GetStarParticle() override { return _starEffectPool.Get(); }
	void Clear() override;

	[[nodiscard]] const ObjectPool<BaseEffect>& fitPool() const { return _fitEffectPool; }

private:
	ObjectPool<BaseEffect>::Settings MakeSettings(BaseEffect* (IEffectFactory::*create)());

	ObjectPool<BaseEffect> _starEffectPool;
	ObjectPool<BaseEffect> _damageEffectPool;
	ObjectPool<BaseEffect> _attackEffectPool;
	ObjectPool<BaseEffect> _fitEffectPool;
	IEffectFactory* _effectFactory = nullptr;
};

}
