/*
 * Turns a request to move stars to or from a counter into one tween sequence. Both public calls
 * only pick the two end points and hand them to MoveStars, which asks the pool for an effect per
 * star and queues the flights back to back. When the sequence completes, WaitAndFinish lets a
 * pause pass and raises the finish event, so listeners hear of a whole flight, not of single
 * stars.
 */
#include "interface/UILogic/Counters/StarsEffectDisplayer.h"

#include "framework/Audio/AudioService.h"
#include "framework/Audio/SoundKeys.h"
#include "framework/Infrastracture/Pools/BaseEffect.h"
#include "framework/Infrastracture/Pools/IEffectPool.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/RoutineWaits.h"
#include "engine/Runtime.h"
#include "engine/TweenManager.h"

namespace Kestrane::GameLogic {

StarsEffectDisplayer::StarsEffectDisplayer(const Settings& settings)
	: moveTime(settings.moveTime), centerObject(settings.centerObject), x(settings.x), y(settings.y), z(settings.z)
{
}

void StarsEffectDisplayer::Constrcut(Infastructure::IEffectPool& effectPool, Audio::AudioService& audioService)
{
	_effectPool = &effectPool;
	_audioService = &audioService;
}

void StarsEffectDisplayer::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &StarsEffectDisplayer::Constrcut);
}

void StarsEffectDisplayer::AddToCounter(int count, const engine::Vector3& counter)
{
	const engine::GameObject* center = centerObject.Get();
	MoveStars(count, center != nullptr ? center->transform().position() : engine::Vector3{0.0F, 0.0F, 0.0F}, counter);
}

void StarsEffectDisplayer::GetFromCounter(int count, const engine::Vector3& to, const engine::Vector3& counter)
{
	MoveStars(count, counter, to);
}

void StarsEffectDisplayer::MoveStars(int count, const engine::Vector3& start, const engine::Vector3& end)
{
	engine::TweenManager& tweens = runtime().tweens();
	engine::SequenceHandle sequence = tweens.Sequence();
	sequence.SetTarget(*this);
	// Three stars at 0.6 s each fly for 1.8 s, and the finish event follows 0.9 s later, at about
	// 2.7 s.
	for (int i = 0; i < count; ++i) {
		Infastructure::BaseEffect* effect = _effectPool != nullptr ? _effectPool->GetStarParticle() : nullptr;
		if (effect == nullptr) {
			// Without an effect the star's turn still takes its time, so the flight keeps its length.
			sequence.AppendInterval(moveTime);
			continue;
		}
		engine::Transform& star = effect->transform();
		// The loop runs in one go, so even stars whose turn comes later are placed at the start
		// point now.
		star.SetPosition(start);
		engine::Ref<Infastructure::BaseEffect> starRef(effect);
		engine::TweenHandle moveX = tweens.MoveX(star, end.x, moveTime).SetEase(x);
		moveX.OnStart([starRef] {
			if (Infastructure::BaseEffect* live = starRef.Get())
				live->Play();
		});
		moveX.OnComplete([this] {
			if (_audioService != nullptr)
				_audioService->Play(Audio::SoundKeys::STAR_GET);
		});
		// Append opens the star's own time slot and the two joins share it; appending Y and Z as
		// well would move the star along one axis after another.
		sequence.Append(moveX);
		sequence.Join(tweens.MoveY(star, end.y, moveTime).SetEase(y));
		sequence.Join(tweens.MoveZ(star, end.z, moveTime).SetEase(z));
	}
	sequence.OnComplete([this] { StartRoutine(WaitAndFinish()); });
}

engine::Routine StarsEffectDisplayer::WaitAndFinish()
{
	co_await engine::WaitForSeconds(WAIT_TO_FINISH_STAR_ANIMATION);
	_onFinished.Raise();
}

}
