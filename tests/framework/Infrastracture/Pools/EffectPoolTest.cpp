/*
 * Takes pooled effects through their life: a getter hands out an active effect, Play runs it, and
 * its completion or Stop deactivates it and puts it back for the next getter call. Completion has
 * to happen once per play, since a second one would return the same effect twice. Further tests
 * cover the generic pool by itself, scene changes that destroy idle effects, wrong template paths
 * and the delayed restart of an endless effect.
 */
#include "framework/Infrastracture/Pools/EffectPool.h"

#include "content/Effects/EffectTemplates.h"
#include "content/Popups/FrameworkTemplates.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/render/ParticleSystem.h"
#include "framework/Infrastracture/AssetsManagment/AssetProvider.h"
#include "framework/Infrastracture/Pools/EffectFactory.h"
#include "framework/Infrastracture/Pools/ParticleEffect.h"

#include <gtest/gtest.h>

namespace {

using namespace Kestrane::Infastructure;

constexpr float Frame = 1.0F / 60.0F;

class EffectPoolTest : public ::testing::Test {
protected:
	EffectPoolTest() : provider(runtime)
	{
		Kestrane::Content::RegisterEffectTemplates(runtime.resources());
		// Two empty scenes are enough to make a scene change destroy the effects created in the
		// one before.
		runtime.scenes().Register("A", [](engine::SceneContext&) {});
		runtime.scenes().Register("B", [](engine::SceneContext&) {});
		runtime.scenes().LoadNow("A");
		factory.Construct(provider, Kestrane::Content::DefaultEffectsPath());
		pool.Construct(factory);
	}

	engine::LogCapture log;
	engine::Runtime runtime;
	AssetProvider provider;
	EffectFactory factory;
	EffectPool pool;
};

TEST_F(EffectPoolTest, APlayedEffectReturnsItselfAfterItsDurationAndIsReused)
{
	BaseEffect* effect = pool.GetFitEffect();
	ASSERT_NE(effect, nullptr);
	EXPECT_TRUE(effect->gameObject().activeSelf());
	int completed = 0;
	effect->Completed.Add([&](BaseEffect&) { ++completed; });
	effect->Play();
	EXPECT_FALSE(effect->IsStopped());

	// The extra 0.1 s carries the run past the end of the effect, so its completion is not missed
	// by a frame.
	runtime.RunFor(effect->Duration() + 0.1F, Frame);

	EXPECT_EQ(completed, 1);
	EXPECT_FALSE(effect->gameObject().activeSelf());
	// The same pointer shows that the idle effect was reused and not built again.
	EXPECT_EQ(pool.GetFitEffect(), effect);
	EXPECT_TRUE(effect->gameObject().activeSelf());
}

TEST_F(EffectPoolTest, EachKindComesFromItsOwnTemplate)
{
	// Pointers to the getters let one loop check the four kinds, each against the name of its
	// template.
	const struct {
		BaseEffect* (EffectPool::*get)();
		const char* name;
	} kinds[] = {{&EffectPool::GetFitEffect, "FitEffect"}, {&EffectPool::GetAttackEffect, "AttackEffect"},
		{&EffectPool::GetDamageEffect, "DamageEffect"}, {&EffectPool::GetStarParticle, "StarEffect"}};
	for (const auto& kind : kinds) {
		SCOPED_TRACE(kind.name);
		BaseEffect* effect = (pool.*kind.get)();
		ASSERT_NE(effect, nullptr);
		EXPECT_EQ(effect->gameObject().name(), kind.name);
		auto* particles = dynamic_cast<ParticleEffect*>(effect);
		ASSERT_NE(particles, nullptr);
		ASSERT_FALSE(particles->Particles().empty());
		effect->Play();
		// Particles are not expected at once after Play; two frames give the systems time to emit
		// some.
		runtime.RunFrames(2, Frame);
		int alive = 0;
		for (const engine::ParticleSystem* system : particles->Particles())
			alive += system->particleCount();
		EXPECT_GT(alive, 0) << "a played effect shows particles";
	}
}

TEST_F(EffectPoolTest, StopEndsAPlayAtOnceAndReturnsTheEffectOnce)
{
	BaseEffect* effect = pool.GetAttackEffect();
	int completed = 0;
	effect->Completed.Add([&](BaseEffect&) { ++completed; });
	effect->Play();
	effect->Stop();
	EXPECT_TRUE(effect->IsStopped());
	EXPECT_EQ(completed, 1);
	EXPECT_FALSE(effect->gameObject().activeSelf());
	EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Stopped"));
	// The run goes on after Stop to show that no timed completion follows. A late one would raise
	// Completed again and release an effect that is already idle.
	runtime.RunFor(2.0F, Frame);
	EXPECT_EQ(completed, 1);
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "no second return to the pool";
}

TEST_F(EffectPoolTest, AnEffectReturnedTwiceIsRefused)
{
	ObjectPool<BaseEffect> plain({});
	BaseEffect* effect = pool.GetDamageEffect();
	// This pool did not create the effect; releasing it here only adds it to the idle list. The
	// second release is logged as an error and leaves the list at one entry, so two callers can
	// never be given the same object.
	plain.Release(*effect);
	plain.Release(*effect);
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, ObjectPool<BaseEffect>::DoubleReleaseMessage));
	EXPECT_EQ(plain.CountInactive(), 1);
}

TEST_F(EffectPoolTest, APoolKeepsAtMostItsMaximumOfIdleEffects)
{
	int discarded = 0;
	ObjectPool<BaseEffect>::Settings settings;
	settings.maxSize = 2;
	settings.onDiscard = [&](BaseEffect&) { ++discarded; };
	ObjectPool<BaseEffect> small(settings);
	// None of the effects goes back to the fixture's pool, so three different ones arrive here.
	// Two fill the limit and the third is passed to onDiscard.
	for (int i = 0; i < 3; ++i)
		small.Release(*pool.GetStarParticle());
	EXPECT_EQ(small.CountInactive(), 2);
	EXPECT_EQ(discarded, 1);
}

TEST_F(EffectPoolTest, ASceneChangeNeverHandsOutADestroyedEffect)
{
	// The first round leaves a destroyed effect in the idle list, which the pool has to pass over;
	// the second empties the list before the scene changes.
	for (const bool cleared : {false, true}) {
		SCOPED_TRACE(cleared ? "cleared before the load" : "not cleared");
		BaseEffect* effect = pool.GetFitEffect();
		// Stopping returns the effect to the pool, so it is idle when its scene goes away.
		effect->Stop();
		if (cleared)
			pool.Clear();
		runtime.scenes().LoadNow(cleared ? "B" : "A");

		BaseEffect* next = pool.GetFitEffect();
		ASSERT_NE(next, nullptr);
		EXPECT_TRUE(next->IsAlive());
		// The replacement must belong to the active scene, or the next load would not treat it
		// like the scene's other objects.
		EXPECT_EQ(next->gameObject().sceneId(), runtime.scenes().activeSceneId());
		next->Stop();
	}
}

TEST_F(EffectPoolTest, AWrongTemplatePathYieldsNoEffect)
{
	EffectFactory broken;
	broken.Construct(provider, EffectsPath{"Effects/Nothing", "", "", ""});
	EffectPool brokenPool;
	brokenPool.Construct(broken);
	// Creation fails for an unknown path and for an empty one: the getter returns null and the
	// factory's error names the path, so callers have to check for null.
	EXPECT_EQ(brokenPool.GetStarParticle(), nullptr);
	EXPECT_EQ(brokenPool.GetFitEffect(), nullptr);
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Wrong path: \"Effects/Nothing\""));
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Wrong path: \"\""));
}

TEST(BaseEffectTest, StopForPlaysAgainUnlessAPlayComesFirst)
{
	engine::Runtime runtime;
	Kestrane::Content::RegisterEffectTemplates(runtime.resources());
	engine::GameObject& trail = runtime.Instantiate(*runtime.resources().TryLoad(Kestrane::Content::TrailEffectPath));
	auto& effect = trail.GetComponent<BaseEffect>();
	ASSERT_TRUE(effect.endless());
	int completed = 0;
	effect.Completed.Add([&](BaseEffect&) { ++completed; });

	effect.Play();
	runtime.RunFor(30.0F, 0.1F);
	EXPECT_EQ(completed, 0) << "an endless effect never ends by itself";

	effect.StopFor(0.1F);
	EXPECT_TRUE(effect.IsStopped());
	// The restart is due after 0.1 s, well within the 0.25 s run.
	runtime.RunFor(0.25F, 0.05F);
	EXPECT_FALSE(effect.IsStopped()) << "it played again";

	effect.StopFor(0.5F);
	// Play cancels the restart due in 0.5 s. Otherwise the effect would start again during the
	// one-second run after Stop.
	effect.Play();
	effect.Stop();
	runtime.RunFor(1.0F, 0.05F);
	EXPECT_TRUE(effect.IsStopped()) << "the Play in between dropped the pending restart";
	// Each stop of a playing effect completes it, even when a restart is planned: two StopFor
	// calls and one Stop make three.
	EXPECT_EQ(completed, 3);
}

}
