#pragma once
#include "engine/Ref.h"
#include "framework/Infrastracture/Pools/BaseEffect.h"

#include <vector>

namespace engine {
class ParticleSystem;
}

namespace Kestrane::Infastructure {

/// An effect made of particle systems: Play starts them all, Stop ends their emission and lets the
/// live particles fade out.
class ParticleEffect final : public BaseEffect {
public:
	ParticleEffect(float duration, bool endless, std::vector<engine::ParticleSystem*> particles = {});

	void AddParticles(engine::ParticleSystem& system);
	[[nodiscard]] std::vector<engine::ParticleSystem*> Particles() const;

protected:
	void OnPlayed() override;
	void OnStopped() override;

private:
	std::vector<engine::Ref<engine::ParticleSystem>> particles;
};

}
