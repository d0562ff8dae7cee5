#pragma once
#include "engine/Math.h"

#include <memory>

namespace engine {

class Texture;

/// How a particle system gives birth to its particles.
enum class ParticleEmitterShape {
	/// All of `burstCount` at the start of each cycle, flying out in every direction.
	Burst,
	/// `rate` a second at random points within `radius`, drifting slowly and twinkling.
	Sparkle,
	/// `rate` a second and `ratePerMetre` for each metre it moves, at the system's current position, left
	/// behind as it moves (dust behind a walker).
	Trail,
};

/// The authored values of a particle system. Times in seconds, distances in metres, speeds in m/s.
struct ParticleSettings {
	ParticleEmitterShape shape = ParticleEmitterShape::Burst;
	/// Length of one emission cycle.
	float duration = 1.0F;
	/// Starts a new cycle when one ends, until stopped.
	bool loop = false;
	/// Plays whenever the object becomes active.
	bool playOnAwake = false;
	int burstCount = 16;
	/// Particles a second for sparkles and trails.
	float rate = 20.0F;
	/// Particles for each metre a trail moves: dust kicked up by walking, none while it stands.
	float ratePerMetre = 0.0F;
	float radius = 0.2F;
	float lifetimeMin = 0.4F;
	float lifetimeMax = 0.8F;
	float speedMin = 1.0F;
	float speedMax = 3.0F;
	/// Billboard size in metres at birth and at death, linearly in between.
	float startSize = 0.25F;
	float endSize = 0.0F;
	Color startColor = Color::White();
	Color endColor = Color{1, 1, 1, 0};
	/// Acceleration applied to every live particle, world space.
	Vector3 gravity{0, -3, 0};
	/// The most particles alive at once; births beyond it are skipped.
	int maxParticles = 200;
	/// The billboard's picture; null draws a soft round dot.
	std::shared_ptr<const Texture> texture;

	[[nodiscard]] static ParticleSettings Burst(const Color& color, int count = 16);
	[[nodiscard]] static ParticleSettings Sparkle(const Color& color, float radius = 0.5F);
	[[nodiscard]] static ParticleSettings Trail(const Color& color);
};

/// One live particle, world space.
struct Particle {
	Vector3 position{0, 0, 0};
	Vector3 velocity{0, 0, 0};
	float age = 0.0F;
	float lifetime = 1.0F;
	float size = 0.0F;
	Color color = Color::White();
	/// A per-particle phase in 0..1 that sparkles twinkle by.
	float phase = 0.0F;
};

}
