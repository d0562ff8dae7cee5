// What the physics costs as a level fills up: one physics step (moves, broad phase, trigger diff) and a
// hundred ray casts (taps from the camera and the animals' free-way rays), for 100, 1,000 and 10,000
// colliders spread at the same density as a busy level.
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

struct Field {
	std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();
	std::vector<engine::Rigidbody*> walkers;
	std::vector<engine::Ray> rays;
	engine::Random random{5};
	float side = 0.0F;

	explicit Field(int colliders)
	{
		// About one collider per 4 square units, as animals stand in the puzzle zone.
		side = std::sqrt(static_cast<float>(colliders) * 4.0F);
		for (int i = 0; i < colliders; ++i) {
			auto& object = runtime->CreateGameObject("Thing");
			object.transform().SetPosition({random.Range(0.0F, side), 0, random.Range(0.0F, side)});
			object.transform().SetEulerAngles({0, random.Range(0.0F, 360.0F), 0});
			if (i % 4 == 0) {
				object.AddComponent<engine::SphereCollider>().SetRadius(0.6F);
			} else {
				auto& box = object.AddComponent<engine::BoxCollider>();
				box.SetSize({0.8F, 1.0F, 1.4F});
				box.SetIsTrigger(i % 2 == 0);
			}
			if (i % 3 == 0)
				walkers.push_back(&object.AddComponent<engine::Rigidbody>());
		}
		for (int i = 0; i < 100; ++i) {
			const engine::Vector3 ground(random.Range(0.0F, side), 0, random.Range(0.0F, side));
			if (i % 2 == 0)
				rays.push_back({ground + engine::Vector3(0, 20, -10), ground - (ground + engine::Vector3(0, 20, -10))});
			else
				rays.push_back({ground, {random.Range(-1.0F, 1.0F), 0, random.Range(-1.0F, 1.0F)}});
		}
		runtime->physics().Step(0.02F);
	}
};

void PhysicsStep(benchmark::State& state)
{
	Field field(static_cast<int>(state.range(0)));
	float phase = 0.0F;
	for (auto _ : state) {
		// A third of the colliders walk a little every step, as animals do.
		phase += 0.02F;
		const engine::Vector3 offset(std::sin(phase) * 0.05F, 0, std::cos(phase) * 0.05F);
		for (engine::Rigidbody* walker : field.walkers)
			walker->MovePosition(walker->position() + offset);
		field.runtime->physics().Step(0.02F);
	}
	state.SetComplexityN(state.range(0));
}

void HundredRays(benchmark::State& state)
{
	Field field(static_cast<int>(state.range(0)));
	std::array<engine::RaycastHit, 3> hits{};
	int found = 0;
	for (auto _ : state) {
		for (std::size_t i = 0; i < field.rays.size(); ++i) {
			if (i % 2 == 0)
				found += field.runtime->physics().Raycast(field.rays[i], 1000.0F).has_value() ? 1 : 0;
			else
				found += field.runtime->physics().RaycastNonAlloc(field.rays[i], hits, 1000.0F);
		}
	}
	benchmark::DoNotOptimize(found);
	state.SetComplexityN(state.range(0));
}

}

BENCHMARK(PhysicsStep)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(HundredRays)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();
