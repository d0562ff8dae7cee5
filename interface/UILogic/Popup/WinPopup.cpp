/*
 * Runs the popup of a won level: timed claim buttons, the roulette, the flying coins and the next
 * feature's progress. Injection supplies the features unlocker and fills the slider from it; Awake
 * starts a display routine for each claim button and hooks its click to SpawnCoins; OnEnable runs
 * the roulette. A click plays a sound and sends coins from the spawn point to the counter. Nothing
 * here pays the reward or closes the popup on a claim; other code can reach the buttons through
 * ClaimButtons.
 */
#include "interface/UILogic/Popup/WinPopup.h"

#include "interface/UILogic/Popup/CoinsAnimationData.h"
#include "interface/UILogic/Popup/RouletteManager.h"
#include "interface/UILogic/Popup/UiFeatureUnlockSlider.h"
#include "framework/Audio/AudioService.h"
#include "framework/Audio/SoundKeys.h"
#include "framework/FeatureMechanic/GameDesignFeaturesUnlocker.h"
#include "framework/Popup/ButtonWraper.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/TweenManager.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <string>

namespace Kestrane::GameLogic {

WinPopup::WinPopup(Parts parts)
	: rouletteManager(parts.rouletteManager),
	  displayTime(std::move(parts.displayTime)),
	  content(parts.content),
	  coinsAnimationData(std::move(parts.coinsAnimationData)),
	  coinSpawnPoint(parts.coinSpawnPoint),
	  counter(parts.counter),
	  featureSlider(parts.featureSlider)
{
	// Null entries are kept, because Awake pairs claimButtons and displayTime by index; dropping
	// one would shift the times of the buttons after it.
	for (Infastructure::ButtonWraper* button : parts.claimButtons)
		claimButtons.emplace_back(button);
}

void WinPopup::Construct(Infastructure::GameDesignFeaturesUnlocker& featuresUnlocker)
{
	_featuresUnlocker = &featuresUnlocker;
	// The slider can be filled only once the unlocker is known, so it is done here and not in
	// Awake.
	UpdateNextFeatureSlider();
}

void WinPopup::InjectDependencies(engine::DiContainer& container)
{
	Popup::InjectDependencies(container);
	container.Invoke(this, &WinPopup::Construct);
}

void WinPopup::UpdateNextFeatureSlider()
{
	// The sound comes before the guards, so it plays on each call, even with no slider or no
	// unlocker.
	PlaySound(Audio::SoundKeys::WIN);
	UiFeatureUnlockSlider* slider = featureSlider.Get();
	const Infastructure::GameDesignFeaturesUnlocker* unlocker = _featuresUnlocker.Get();
	if (slider == nullptr || unlocker == nullptr)
		return;
	const auto next = unlocker->GetNextFeature();
	// With no feature left to unlock, the whole slider object is hidden instead of showing a stale
	// goal.
	if (!next) {
		slider->gameObject().SetActive(false);
		return;
	}
	// Switched on again explicitly, since an earlier call may have hidden it.
	slider->gameObject().SetActive(true);
	slider->SetIcon(Infastructure::GameDesignFeatureName(next->id));
	slider->SetRange(unlocker->GetProgress());
	slider->SetProgress(unlocker->GetProgressPercent());
}

void WinPopup::Awake()
{
	if (displayTime.size() < claimButtons.size())
		engine::Log::Error("WinPopup: " + std::to_string(claimButtons.size()) + " claim buttons but " +
			std::to_string(displayTime.size()) + " display times; the buttons without one show at once");
	// Three buttons with the times {0, 2} give 0, 2 and 0: the first and third are left as they
	// are, and the second is hidden for two seconds.
	for (std::size_t i = 0; i < claimButtons.size(); ++i) {
		const float time = i < displayTime.size() ? displayTime[i] : 0.0F;
		StartRoutine(DisplayButtonInTime(time, claimButtons[i]));
		if (Infastructure::ButtonWraper* button = claimButtons[i].Get())
			button->OnClicked.Add(this, &WinPopup::SpawnCoins);
	}
	// Tells OnDestroy that there are handlers to remove; without Awake it has nothing to undo.
	_listening = true;
}

void WinPopup::OnEnable()
{
	if (RouletteManager* roulette = rouletteManager.Get())
		roulette->Run();
}

void WinPopup::OnDestroy()
{
	if (!_listening)
		return;
	for (const auto& handle : claimButtons)
		if (Infastructure::ButtonWraper* button = handle.Get())
			button->OnClicked.Remove(this, &WinPopup::SpawnCoins);
	_listening = false;
}

void WinPopup::Close()
{
	PlaySound(Audio::SoundKeys::CLOSE_POPUP);
	Popup::Close();
}

engine::Routine WinPopup::DisplayButtonInTime(float time, engine::Ref<Infastructure::ButtonWraper> button)
{
	// Zero returns before the button is touched, so it does not flicker off and on, and its active
	// state stays whatever it was.
	if (time == 0.0F)
		co_return;
	if (Infastructure::ButtonWraper* hidden = button.Get())
		hidden->gameObject().SetActive(false);
	co_await engine::WaitForSeconds(time);
	// The button is looked up again after the wait, because it may have been destroyed in the
	// meantime.
	if (Infastructure::ButtonWraper* shown = button.Get())
		shown->gameObject().SetActive(true);
}

void WinPopup::SpawnCoins()
{
	PlaySound(Audio::SoundKeys::COIN_GET);
	engine::RectTransform* from = coinSpawnPoint.Get();
	engine::RectTransform* to = counter.Get();
	// Without both ends there is no path to fly, so only the sound is played.
	if (from != nullptr && to != nullptr)
		SpawnMovableIcons(*from, *to);
}

void WinPopup::SpawnMovableIcons(engine::RectTransform& spawnPoint, engine::RectTransform& to)
{
	const CoinsAnimationData* data = coinsAnimationData.get();
	engine::RectTransform* parent = content.Get();
	// The coins need the data, a parent to live under and a valid template; if one is missing, the
	// animation is left out and the claim itself is not affected.
	if (data == nullptr || parent == nullptr || !data->CoinTemplate.IsValid())
		return;
	engine::Runtime& run = runtime();
	const engine::Vector3 start = spawnPoint.transform().position();
	for (int i = 0; i < data->CoinsCount; ++i) {
		engine::GameObject& coin = run.Instantiate(data->CoinTemplate, &parent->transform());
		coin.transform().SetPosition(start);
		// Each coin gets its own first stop, so the group bursts apart before it flies: an Offset
		// of (50, 30) scatters the stops up to 50 sideways and 30 up or down around the start.
		const float rx = run.random().Range(-data->Offset.x, data->Offset.x);
		const float ry = run.random().Range(-data->Offset.y, data->Offset.y);
		const engine::Vector3 firstStop = start + engine::Vector3{rx, ry, 0.0F};
		const engine::Vector3 end = to.transform().position();
		// Dividing by the speed makes the coins travel equally fast, so those that stop farther
		// away arrive later: 600 units at speed 300 take 2 seconds. A speed of zero or less gives
		// a flight time of 0 instead of a division by zero.
		const float flight = data->SpeedToCounter > 0.0F ? engine::math::Distance(end, firstStop) / data->SpeedToCounter : 0.0F;
		// The coin lives under the popup, so its tweens die with the popup.
		const engine::Ref<engine::GameObject> flying(coin);
		// The two moves run one after the other, first out to the scattered stop and then to the
		// counter; the coin destroys itself at the end, so finished coins do not pile up under
		// content.
		run.tweens()
			.Sequence()
			.Append(run.tweens().Move(coin.transform(), firstStop, data->MoveToPositionTime))
			.Append(run.tweens().Move(coin.transform(), end, flight))
			.SetTarget(coin)
			.OnComplete([flying] {
				if (engine::GameObject* arrived = flying.Get())
					arrived->runtime().Destroy(*arrived);
			});
	}
}

}
