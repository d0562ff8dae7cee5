/*
 * Plays an animal's hit pose and puts a pooled effect at the matching anchor. The pose and the
 * effect are independent: a missing animator or pool drops only its own half.
 */
#include "gameplay/Animal/Collision/AnimalHitEffects.h"

#include "gameplay/Animal/AnimalEffectsPoints.h"
#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/Animation/AnimalAnimatorHandler.h"
#include "framework/Infrastracture/Pools/BaseEffect.h"
#include "framework/Infrastracture/Pools/IEffectPool.h"

#include "engine/Transform.h"

namespace Kestrane::GameLogic {

namespace {

// Does nothing without an effect, which covers both a missing pool and a pool that returns none.
// Without an anchor the effect goes to the animal's own position.
void PlaceEffect(Infastructure::BaseEffect* effect, const engine::Transform* anchor, const AnimalFacade& animal)
{
	if (effect == nullptr)
		return;
	effect->Play();
	effect->transform().SetPosition(anchor != nullptr ? anchor->position() : animal.transform().position());
}

}

void AnimalHitEffects::PlayAttack(AnimalFacade& animal, Infastructure::IEffectPool* pool)
{
	if (animal.Animator() != nullptr)
		animal.Animator()->PlayAttackAnimation();
	if (pool != nullptr)
		PlaceEffect(pool->GetAttackEffect(),
			animal.EffectsPoints() != nullptr ? animal.EffectsPoints()->AttackEffectPoint() : nullptr, animal);
}

void AnimalHitEffects::PlayDamage(AnimalFacade& animal, Infastructure::IEffectPool* pool)
{
	// A null pool becomes a null effect here, which PlaceEffect ignores, so the pose below plays
	// either way.
	Infastructure::BaseEffect* effect = pool != nullptr ? pool->GetDamageEffect() : nullptr;
	if (animal.Animator() != nullptr)
		animal.Animator()->PlayDamageAnimtion();
	PlaceEffect(effect, animal.EffectsPoints() != nullptr ? animal.EffectsPoints()->DamageEffectPoint() : nullptr, animal);
}

}
