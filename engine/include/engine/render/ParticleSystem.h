#pragma once
#include "engine/Component.h"
#include "engine/Random.h"
#include "engine/render/ParticleSettings.h"

#include <vector>

namespace engine {

/// A particle effect simulated in the core, so headless runs see the same particles a player does and the
/// renderer only draws them. Each system draws from its own generator, seeded from the runtime's generator
/// when it wakes, so effects never shift the random draws the game itself makes.
class ParticleSystem final : public Component {
public:
	ParticleSystem() = default;
	explicit ParticleSystem(ParticleSettings settings) : _settings(std::move(settings)) {}

	[[nodiscard]] const ParticleSettings& settings() const { return _settings; }
	void SetSettings(ParticleSettings settings) { _settings = std::move(settings); }

	/// Starts a new cycle; a system that is already playing goes on as it is.
	void Play();
	/// Ends emission; live particles fade out over their lifetime. With `clear` they vanish at once.
	void Stop(bool clear = false);
	/// Removes every live particle.
	void Clear() { _particles.clear(); }

	/// Emitting, or still showing particles of a finished cycle.
	[[nodiscard]] bool isPlaying() const { return _playing; }
	[[nodiscard]] bool isEmitting() const { return _emitting; }
	[[nodiscard]] bool isStopped() const { return !_playing; }
	/// Emitting or holding live particles.
	[[nodiscard]] bool IsAlive() const { return _emitting || !_particles.empty(); }
	/// Seconds into the current cycle.
	[[nodiscard]] float time() const { return _time; }
	[[nodiscard]] const std::vector<Particle>& particles() const { return _particles; }
	[[nodiscard]] int particleCount() const { return static_cast<int>(_particles.size()); }

	/// Advances the simulation by `seconds` (Update does this with the frame time).
	void Simulate(float seconds);

protected:
	void Awake() override;
	void OnEnable() override;
	void OnDisable() override;
	void Update() override;

private:
	void Emit(int count);
	void EmitOne();
	void AgeParticles(float seconds);

	ParticleSettings _settings;
	std::vector<Particle> _particles;
	Random _random;
	float _time = 0.0F;
	float _emitDebt = 0.0F;
	// Where the system stood when it last emitted by distance.
	Vector3 _lastPosition{0, 0, 0};
	bool _playing = false;
	bool _emitting = false;
};

}
