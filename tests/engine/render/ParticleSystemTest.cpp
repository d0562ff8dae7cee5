/*
 * Plays particle effects inside a runtime stepped by fixed frames and checks when particles are
 * born, where they stay and when an effect ends. Three states are told apart throughout: emitting,
 * playing, and alive, which means that particles remain. Tests set lifetimes and durations so that
 * each check falls clearly on one side of a limit. The last test also guards the runtime's own
 * random sequence against use by the simulation.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RenderModel.h"
#include "engine/Runtime.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::ParticleSettings;
using engine::ParticleSystem;

constexpr float Frame = 1.0F / 50.0F;

ParticleSystem& AddSystem(engine::Runtime& runtime, ParticleSettings settings)
{
	return runtime.CreateGameObject("Effect").AddComponent<ParticleSystem>(std::move(settings));
}

TEST(ParticleSystem, BurstEmitsOnceThenEndsWhenItsParticlesDie)
{
	engine::Runtime runtime;
	ParticleSettings settings = ParticleSettings::Burst(Color::White(), 12);
	// The cycle ends at 0.1 s and particles die between 0.2 and 0.3 s, which leaves a gap where
	// nothing is emitted but all 12 are still alive.
	settings.lifetimeMin = 0.2F;
	settings.lifetimeMax = 0.3F;
	settings.duration = 0.1F;
	ParticleSystem& burst = AddSystem(runtime, settings);
	EXPECT_FALSE(burst.IsAlive());

	burst.Play();
	// The burst is born inside Play itself, before any frame has run.
	EXPECT_EQ(burst.particleCount(), 12);
	EXPECT_TRUE(burst.isPlaying());
	// 0.15 s is past the end of the cycle but short of the shortest lifetime.
	runtime.RunFor(0.15F, Frame);
	EXPECT_EQ(burst.particleCount(), 12) << "a burst gives birth only at the start of its cycle";
	EXPECT_FALSE(burst.isEmitting());
	EXPECT_TRUE(burst.isPlaying()) << "still showing the cycle's particles";
	// Brings the total to 0.35 s, beyond the longest lifetime of 0.3 s.
	runtime.RunFor(0.2F, Frame);
	EXPECT_EQ(burst.particleCount(), 0);
	EXPECT_FALSE(burst.IsAlive());
	EXPECT_FALSE(burst.isPlaying());
}

TEST(ParticleSystem, StopEndsEmissionButLiveParticlesFadeOutUnlessCleared)
{
	engine::Runtime runtime;
	ParticleSettings settings = ParticleSettings::Sparkle(Color::White());
	settings.loop = true;
	ParticleSystem& sparkle = AddSystem(runtime, settings);
	sparkle.Play();
	runtime.RunFor(0.5F, Frame);
	const int live = sparkle.particleCount();
	ASSERT_GT(live, 0);

	sparkle.Stop();
	// After Stop the effect is no longer playing even though particles remain. A burst that ends
	// by itself still counts as playing until its last particle dies.
	EXPECT_FALSE(sparkle.isPlaying());
	EXPECT_TRUE(sparkle.IsAlive());
	runtime.Frame(Frame);
	EXPECT_LE(sparkle.particleCount(), live) << "no births after Stop";
	EXPECT_GT(sparkle.particleCount(), 0);
	// The youngest particle was born no later than Stop, so the longest lifetime plus one frame
	// outlasts them all.
	runtime.RunFor(settings.lifetimeMax + Frame, Frame);
	EXPECT_FALSE(sparkle.IsAlive());

	sparkle.Play();
	runtime.RunFor(0.2F, Frame);
	// With true the particles are dropped at once, so the count is zero without another frame.
	sparkle.Stop(true);
	EXPECT_EQ(sparkle.particleCount(), 0);
}

TEST(ParticleSystem, TrailLeavesParticlesBehindInTheWorldAsItsObjectMoves)
{
	engine::Runtime runtime;
	ParticleSettings settings = ParticleSettings::Trail(Color::White());
	// Without gravity, speed or spawn radius, a particle stays exactly where it was born, so its
	// position tells where the object was at that time.
	settings.gravity = engine::Vector3{0, 0, 0};
	settings.speedMin = settings.speedMax = 0.0F;
	settings.radius = 0.0F;
	ParticleSystem& trail = AddSystem(runtime, settings);
	trail.Play();
	for (int frame = 0; frame < 20; ++frame) {
		trail.transform().SetPosition(engine::Vector3{static_cast<float>(frame), 0, 0});
		runtime.Frame(Frame);
	}
	ASSERT_GE(trail.particleCount(), 3);
	float smallestX = 1e9F;
	for (const auto& particle : trail.particles())
		smallestX = std::min(smallestX, particle.position.x);
	// The object ends at x = 19. Particles that followed it would all be there, so one below 15
	// proves that positions are kept in the world.
	EXPECT_LT(smallestX, 15.0F) << "older particles stay where they were born";
	EXPECT_TRUE(trail.isEmitting()) << "a looping trail keeps emitting past its duration";
}

// Dust kicked up by walking: none while the walker stands, about the rate for each metre walked, and none for
// a jump made while stopped (an animal put back on its start point).
TEST(ParticleSystem, TrailByDistanceEmitsOnlyAsItsObjectMoves)
{
	engine::Runtime runtime;
	ParticleSettings settings = ParticleSettings::Trail(Color::White());
	// Emission over time is switched off, so any particle must come from distance travelled.
	settings.rate = 0.0F;
	settings.ratePerMetre = 2.5F;
	// Lifetimes far longer than the test keep every particle alive, which makes the count equal to
	// the number of births.
	settings.lifetimeMin = settings.lifetimeMax = 100.0F;
	ParticleSystem& trail = AddSystem(runtime, settings);
	// Moved before Play, so the way from the origin to x = 3 must not count as walking.
	trail.transform().SetPosition(engine::Vector3{3, 0, 0});
	trail.Play();
	runtime.RunFor(2.0F, Frame);
	EXPECT_EQ(trail.particleCount(), 0) << "standing still";

	// 40 steps of 0.1 m make 4 m, and 4 x 2.5 gives 10 particles. One either way is allowed for
	// rounding of the summed distance.
	for (int step = 1; step <= 40; ++step) {
		trail.transform().SetPosition(engine::Vector3{3.0F + 0.1F * static_cast<float>(step), 0, 0});
		runtime.Frame(Frame);
	}
	const auto walked = static_cast<int>(trail.particleCount());
	EXPECT_NEAR(walked, 10, 1) << "4 m walked";

	// The jump from x = 7 to -50 is 57 m and would raise about 142 particles if Play still
	// measured from the old position.
	trail.Stop();
	trail.transform().SetPosition(engine::Vector3{-50, 0, 0});
	trail.Play();
	runtime.RunFor(1.0F, Frame);
	EXPECT_EQ(static_cast<int>(trail.particleCount()), walked) << "the jump while stopped raises no dust";
}

// A pooled effect is deactivated mid-flight and played again later: it must start a fresh burst.
TEST(ParticleSystem, DeactivationClearsSoTheNextPlayStartsAFreshBurst)
{
	engine::Runtime runtime;
	ParticleSystem& burst = AddSystem(runtime, ParticleSettings::Burst(Color::White(), 8));
	burst.Play();
	runtime.Frame(Frame);
	// Deactivating clears the particles at once and takes the system off the render model's list,
	// with no frame in between.
	burst.gameObject().SetActive(false);
	EXPECT_FALSE(burst.IsAlive());
	EXPECT_TRUE(runtime.render().ParticleSystems().empty());

	burst.gameObject().SetActive(true);
	burst.Play();
	// Exactly 8: nothing is left over from the first burst, and the interrupted cycle does not
	// hold back the new one.
	EXPECT_EQ(burst.particleCount(), 8);
	EXPECT_EQ(runtime.render().ParticleSystems(), std::vector<ParticleSystem*>{&burst});
}

TEST(ParticleSystem, SameSeedSameParticlesAndTheGameSequenceIsUntouchedBySimulation)
{
	// Each run builds a new runtime from the same options and returns the first particle's
	// position, or zero if there is none, with the next number from the runtime's generator.
	const auto run = [](bool play) {
		engine::Runtime runtime(engine::RuntimeOptions{77, {}});
		ParticleSystem& sparkle = AddSystem(runtime, ParticleSettings::Sparkle(Color::White()));
		if (play)
			sparkle.Play();
		runtime.RunFor(0.3F, Frame);
		const engine::Vector3 first = sparkle.particles().empty() ? engine::Vector3{0} : sparkle.particles().front().position;
		return std::make_pair(first, runtime.random().NextUInt64());
	};
	const auto [firstA, nextA] = run(true);
	const auto [firstB, nextB] = run(true);
	// The idle run never plays the effect. Its next number matching the others shows that births
	// take nothing from the runtime's generator, so adding an effect cannot shift game results.
	const auto [unused, nextIdle] = run(false);
	(void)unused;
	EXPECT_EQ(firstA, firstB);
	EXPECT_EQ(nextA, nextB);
	EXPECT_EQ(nextA, nextIdle) << "particles drew from the game's own random sequence";
}

}
