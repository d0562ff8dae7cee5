#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Kestrane::GameLogic {

/// Where the hit effects of an animal appear: the damage anchor and the attack anchor.
class AnimalEffectsPoints final : public engine::Component {
public:
	AnimalEffectsPoints(engine::Transform* damageEffectPoint, engine::Transform* attackEffectPoint)
		: _damage(damageEffectPoint), _attack(attackEffectPoint)
	{
	}
	[[nodiscard]] engine::Transform* DamageEffectPoint() const { return _damage; }
	[[nodiscard]] engine::Transform* AttackEffectPoint() const { return _attack; }
	void SetDamageEffectPoint(engine::Transform* point) { _damage = point; }
	void SetAttackEffectPoint(engine::Transform* point) { _attack = point; }

private:
	engine::Transform* _damage;
	engine::Transform* _attack;
};

}
