/*
 * Presets for three emitter shapes, which ParticleSystem reads as it runs. Fields that a preset
 * does not set keep the defaults of ParticleSettings.
 */
#include "engine/render/ParticleSettings.h"

#include "engine/render/Texture.h"

namespace engine {

ParticleSettings ParticleSettings::Burst(const Color& color, int count)
{
	ParticleSettings settings;
	settings.shape = ParticleEmitterShape::Burst;
	settings.duration = 0.6F;
	settings.burstCount = count;
	settings.startColor = color;
	// Keeping the start colour and dropping only alpha makes particles fade without a shift in
	// hue.
	settings.endColor = Color{color.r, color.g, color.b, 0.0F};
	return settings;
}

ParticleSettings ParticleSettings::Sparkle(const Color& color, float radius)
{
	ParticleSettings settings;
	settings.shape = ParticleEmitterShape::Sparkle;
	settings.duration = 1.0F;
	// At 24 per second and a mean lifetime of 0.5 seconds, about 12 particles are alive during
	// steady emission.
	settings.rate = 24.0F;
	settings.radius = radius;
	settings.speedMin = 0.05F;
	settings.speedMax = 0.3F;
	settings.lifetimeMin = 0.3F;
	settings.lifetimeMax = 0.7F;
	settings.startSize = 0.18F;
	settings.endSize = 0.02F;
	// Positive Y makes the particles drift upwards.
	settings.gravity = Vector3{0, 0.2F, 0};
	settings.startColor = color;
	settings.endColor = Color{1, 1, 1, 0};
	return settings;
}

ParticleSettings ParticleSettings::Trail(const Color& color)
{
	ParticleSettings settings;
	settings.shape = ParticleEmitterShape::Trail;
	settings.duration = 1.0F;
	settings.loop = true;
	settings.rate = 14.0F;
	settings.radius = 0.1F;
	settings.speedMin = 0.05F;
	settings.speedMax = 0.25F;
	settings.lifetimeMin = 0.4F;
	settings.lifetimeMax = 0.7F;
	settings.startSize = 0.22F;
	// Larger than the start size, so particles spread while they fade.
	settings.endSize = 0.45F;
	settings.gravity = Vector3{0, 0.4F, 0};
	settings.startColor = color;
	settings.endColor = Color{color.r, color.g, color.b, 0.0F};
	return settings;
}

}
