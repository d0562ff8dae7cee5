/*
 * Wires four object pools to the effect factory, one for each kind of effect. A pool that has no
 * idle effect calls its create action, which makes one and gives it a return action leading back
 * to the same pool. When the effect completes, that action releases it, and it is deactivated
 * until it is taken again.
 */
#include "framework/Infrastracture/Pools/EffectPool.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "framework/Infrastracture/Pools/BaseEffect.h"
#include "framework/Infrastracture/Pools/IEffectFactory.h"

namespace Kestrane::Infastructure {

void EffectPool::InjectDependencies(engine::DiContainer& container) { container.Invoke(this, &EffectPool::Construct); }

// MakeSettings runs here before all the pools are constructed, so it may only take their addresses
// and must not use them.
EffectPool::EffectPool()
	: _starEffectPool(MakeSettings(&IEffectFactory::CreateStarEffect)),
	  _damageEffectPool(MakeSettings(&IEffectFactory::CreateDamageEffect)),
	  _attackEffectPool(MakeSettings(&IEffectFactory::CreateAttackEffect)),
	  _fitEffectPool(MakeSettings(&IEffectFactory::CreateFitEffect))
{
}

void EffectPool::Construct(IEffectFactory& effectFactory) { _effectFactory = &effectFactory; }

ObjectPool<BaseEffect>::Settings EffectPool::MakeSettings(BaseEffect* (IEffectFactory::*create)())
{
	// The pools are members of this object, so `this` outlives every action given to them; the pool an
	// effect goes back to is found by the same member pointer it was made for.
	ObjectPool<BaseEffect>* pool = nullptr;
	if (create == &IEffectFactory::CreateStarEffect)
		pool = &_starEffectPool;
	else if (create == &IEffectFactory::CreateDamageEffect)
		pool = &_damageEffectPool;
	else if (create == &IEffectFactory::CreateAttackEffect)
		pool = &_attackEffectPool;
	else
		pool = &_fitEffectPool;
	ObjectPool<BaseEffect>::Settings settings;
	settings.create = [this, create, pool]() -> BaseEffect* {
		// Looked up at each call and not when the settings are built, since the factory arrives
		// later through Construct.
		if (_effectFactory == nullptr)
			return nullptr;
		BaseEffect* effect = (_effectFactory->*create)();
		if (effect != nullptr)
			effect->SetReturnAction([pool](BaseEffect& returned) { pool->Release(returned); });
		return effect;
	};
	settings.onTake = [](BaseEffect& effect) { effect.gameObject().SetActive(true); };
	settings.onReturn = [](BaseEffect& effect) { effect.gameObject().SetActive(false); };
	settings.collectionCheck = true;
	// Reserves room for idle handles only; no effect is made until the first Get.
	settings.defaultCapacity = DefaultCapacity;
	settings.maxSize = MaxSize;
	return settings;
}

// Idle effects are forgotten, not destroyed. An effect still playing keeps its return action and
// enters its pool again when it completes.
void EffectPool::Clear()
{
	_fitEffectPool.Clear();
	_damageEffectPool.Clear();
	_attackEffectPool.Clear();
	_starEffectPool.Clear();
}

}
