/*
 * Emits particles and moves them until they expire. Play resets the clock, Update passes the frame
 * time to Simulate, and Simulate ages the living particles before it emits new ones. Emitting and
 * playing are separate states: a finished emitter counts as playing until its last particle is
 * gone. Particle positions are in world space, so they do not follow the object once emitted.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/GameObject.h"
#include "engine/RenderModel.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void ParticleSystem::Awake() { _random.Seed(runtime().random().NextUInt64()); }

void ParticleSystem::OnEnable()
{
	runtime().render().Register(*this);
	if (_settings.playOnAwake)
		Play();
}

// A pooled effect is deactivated while its particles may still fly; it must come back empty and ready to
// play again, not frozen mid-cycle.
void ParticleSystem::OnDisable()
{
	Stop(true);
	runtime().render().Unregister(*this);
}

void ParticleSystem::Update() { Simulate(runtime().time().deltaTime()); }

void ParticleSystem::Play()
{
	// A second call while playing changes nothing. After Stop(false) it restarts the cycle and
	// leaves the surviving particles in place.
	if (_playing)
		return;
	_playing = true;
	_emitting = true;
	_time = 0.0F;
	_emitDebt = 0.0F;
	// Without this, a move made while stopped would count as distance travelled and release a
	// clump of trail particles.
	_lastPosition = transform().position();
	if (_settings.shape == ParticleEmitterShape::Burst)
		Emit(_settings.burstCount);
}

void ParticleSystem::Stop(bool clear)
{
	_playing = false;
	_emitting = false;
	if (clear)
		Clear();
}

void ParticleSystem::Simulate(float seconds)
{
	if (seconds <= 0.0F)
		return;
	// Ageing comes first, so a new particle is not moved or aged in the step that creates it.
	AgeParticles(seconds);
	if (!_emitting) {
		if (_playing && _particles.empty())
			_playing = false;
		return;
	}
	_time += seconds;
	if (_settings.shape != ParticleEmitterShape::Burst) {
		_emitDebt += seconds * _settings.rate;
		if (_settings.shape == ParticleEmitterShape::Trail && _settings.ratePerMetre > 0.0F) {
			const Vector3 position = transform().position();
			_emitDebt += glm::length(position - _lastPosition) * _settings.ratePerMetre;
			_lastPosition = position;
		}
		// Whole particles are emitted and the fraction carries over: at 24 per second and 0.05
		// second steps the debt goes 1.2, emit 1, keep 0.2, then 1.4.
		const int due = static_cast<int>(_emitDebt);
		_emitDebt -= static_cast<float>(due);
		Emit(due);
	}
	if (_time < _settings.duration)
		return;
	if (_settings.loop) {
		// Keeps the overshoot: with duration 1, a time of 2.5 becomes 0.5, though only one burst
		// follows. The lower limit avoids a remainder by zero.
		_time = std::fmod(_time, std::max(_settings.duration, 1e-3F));
		if (_settings.shape == ParticleEmitterShape::Burst)
			Emit(_settings.burstCount);
	} else {
		_emitting = false;
		_time = _settings.duration;
	}
}

void ParticleSystem::AgeParticles(float seconds)
{
	for (Particle& particle : _particles) {
		particle.age += seconds;
		particle.velocity += _settings.gravity * seconds;
		particle.position += particle.velocity * seconds;
		const float t = std::clamp(particle.age / particle.lifetime, 0.0F, 1.0F);
		particle.size = _settings.startSize + (_settings.endSize - _settings.startSize) * t;
		// The factor swings between 0.2 and 1.0 three times per lifetime; the random phase keeps
		// particles from twinkling together.
		if (_settings.shape == ParticleEmitterShape::Sparkle)
			particle.size *= 0.6F + 0.4F * std::sin((t * 3.0F + particle.phase) * 2.0F * std::numbers::pi_v<float>);
		particle.color = Color::Lerp(_settings.startColor, _settings.endColor, t);
	}
	std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(int count)
{
	// Particles beyond the limit are dropped, not postponed, as Simulate has already taken them
	// off the debt.
	for (int i = 0; i < count && particleCount() < _settings.maxParticles; ++i)
		EmitOne();
}

void ParticleSystem::EmitOne()
{
	// A uniformly random direction: z uniform in -1..1 and an angle around it.
	const float z = _random.Range(-1.0F, 1.0F);
	const float angle = _random.Range(0.0F, 2.0F * std::numbers::pi_v<float>);
	// The clamp protects the square root from a slightly negative rounding result.
	const float ring = std::sqrt(std::max(0.0F, 1.0F - z * z));
	const Vector3 direction{ring * std::cos(angle), ring * std::sin(angle), z};
	Particle particle;
	const Vector3 origin = transform().position();
	// The cube root fills the ball evenly: one eighth of the sparkles fall within half the radius.
	// For the other shapes it is one half, so they gather near the centre.
	const float distance = _settings.shape == ParticleEmitterShape::Sparkle ? _settings.radius * std::cbrt(_random.Value())
																			: _settings.radius * _random.Value();
	particle.position = origin + direction * distance;
	particle.velocity = direction * _random.Range(_settings.speedMin, _settings.speedMax);
	// The lower limit keeps the division by lifetime in AgeParticles valid.
	particle.lifetime = std::max(1e-3F, _random.Range(_settings.lifetimeMin, _settings.lifetimeMax));
	particle.size = _settings.startSize;
	particle.color = _settings.startColor;
	particle.phase = _random.Value();
	_particles.push_back(particle);
}

}
