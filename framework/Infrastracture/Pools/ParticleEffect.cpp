/*
 * Plays and stops a group of particle systems as one effect, with the timing left to BaseEffect.
 * The systems are held by weak handles, and both hooks go through Particles, so a system destroyed
 * earlier is passed over.
 */
#include "framework/Infrastracture/Pools/ParticleEffect.h"

#include "engine/Log.h"
#include "engine/render/ParticleSystem.h"

namespace Kestrane::Infastructure {

void ParticleEffect::AddParticles(engine::ParticleSystem& system) { particles.emplace_back(&system); }

ParticleEffect::ParticleEffect(float duration, bool endless, std::vector<engine::ParticleSystem*> systems)
	: BaseEffect(duration, endless)
{
	for (engine::ParticleSystem* system : systems)
		particles.emplace_back(system);
}

std::vector<engine::ParticleSystem*> ParticleEffect::Particles() const
{
	// A fresh list of plain pointers, good for immediate use; call again instead of keeping it, as
	// a system may be destroyed later.
	std::vector<engine::ParticleSystem*> alive;
	for (const auto& system : particles)
		if (engine::ParticleSystem* live = system.Get())
			alive.push_back(live);
	return alive;
}

void ParticleEffect::OnPlayed()
{
	for (engine::ParticleSystem* system : Particles())
		system->Play();
}

void ParticleEffect::OnStopped()
{
	engine::Log::Info("Stopped");
	for (engine::ParticleSystem* system : Particles())
		system->Stop();
}

}
