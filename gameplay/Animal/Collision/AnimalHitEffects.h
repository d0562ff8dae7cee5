#pragma once

namespace Kestrane::Infastructure {
class IEffectPool;
}

namespace Kestrane::GameLogic {

class AnimalFacade;

/// The two hit reactions every contact rule shares: the attack pose with its effect at the attack anchor,
/// and the damage pose with its effect at the damage anchor.
struct AnimalHitEffects {
	static void PlayAttack(AnimalFacade& animal, Infastructure::IEffectPool* pool);
	static void PlayDamage(AnimalFacade& animal, Infastructure::IEffectPool* pool);
};

}
