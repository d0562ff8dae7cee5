/*
 * Covers the screen with one of two looks, animates it each frame and fades it out on request. A
 * show first stops the hides still running, then makes the canvas group opaque and sets the mode
 * that Update follows. Hide starts a routine that waits, lowers the alpha and switches both looks
 * off. The modes share _currentTime: elapsed seconds of the bar in one, seconds since the last
 * label change in the other.
 */
#include "framework/Infrastracture/LoadingCurtain.h"

#include "framework/Infrastracture/LoadingCurtainDisplayData.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Kestrane::Infastructure {

void LoadingCurtain::ShowGameCuratin(float fillBarTime)
{
	StopPendingHides();
	_curtainMode = CurtainMode::Game;
	_currentTime = 0.0F;
	_maxTime = fillBarTime;
	if (auto* bar = slider.Get())
		bar->SetValue(0.0F);
	if (auto* look = gameCurtain.Get())
		look->SetActive(true);
	if (auto* group = canvasGroup.Get()) {
		group->SetAlpha(1.0F);
		group->SetBlocksRaycasts(true);
	}
}

void LoadingCurtain::ShowTransitionCurtain()
{
	StopPendingHides();
	if (auto* group = canvasGroup.Get()) {
		group->SetAlpha(1.0F);
		group->SetBlocksRaycasts(true);
	}
	_curtainMode = CurtainMode::Transition;
	_currentTime = 0.0F;
	engine::Random& random = runtime().random();
	// The index relies on Range leaving out its upper bound: with 3 icons it is 0, 1 or 2. With no
	// icons the picture stays as it was.
	if (data && !data->Icons().empty() && image)
		image->SetSprite(data->Icons()[static_cast<std::size_t>(random.Range(0, static_cast<int>(data->Icons().size())))]);
	if (data && !data->Text().empty() && tip)
		tip->SetText(data->Text()[static_cast<std::size_t>(random.Range(0, static_cast<int>(data->Text().size())))]);
	if (auto* look = transitionCurtain.Get())
		look->SetActive(true);
}

void LoadingCurtain::Hide()
{
	if (_curtainMode == CurtainMode::Game) {
		// The bar stays full: the per-frame step would otherwise pull it back to the elapsed fraction.
		_currentTime = std::max(_currentTime, _maxTime);
		if (auto* bar = slider.Get())
			bar->SetValue(1.0F);
	}
	// Two calls run two routines side by side, so each handle is kept for the next show to stop.
	_hides.push_back(StartRoutine(HideRoutine()));
}

bool LoadingCurtain::IsShown() const
{
	const auto* game = gameCurtain.Get();
	const auto* transition = transitionCurtain.Get();
	return (game != nullptr && game->activeSelf()) || (transition != nullptr && transition->activeSelf());
}

void LoadingCurtain::Update()
{
	const float dt = runtime().time().deltaTime();
	if (_curtainMode == CurtainMode::Game) {
		_currentTime += dt;
		// After 1.5 of 3 seconds the bar stands at 0.5. A duration of zero or less gives a full
		// bar instead of a division by zero.
		if (auto* bar = slider.Get())
			bar->SetValue(_maxTime > 0.0F ? std::clamp(_currentTime / _maxTime, 0.0F, 1.0F) : 1.0F);
		return;
	}
	_currentTime += dt;
	if (_currentTime > UPDATE_LOADING_DOTS) {
		_currentTime = 0.0F;
		// Runs 0, 1, 2 and back to 0, so the label loses a dot at each step and then regains all
		// three.
		_dotsIndex = (_dotsIndex + 1) % 3;
		if (auto* label = loading.Get())
			label->SetText(_loadingTextDots[static_cast<std::size_t>(_dotsIndex)]);
	}
}

engine::Routine LoadingCurtain::HideRoutine()
{
	co_await engine::WaitForSeconds(delayBeforeHide);
	// At the default speed of 1.3 the fade from full alpha takes about 0.76 seconds. The group is
	// checked again after each wait, since it may be gone by then.
	while (canvasGroup && canvasGroup->alpha() > 0.01F) {
		canvasGroup->SetAlpha(canvasGroup->alpha() - runtime().time().deltaTime() * hideSpeed);
		co_await engine::NextFrame{};
	}
	// Taps stay blocked through the delay and the whole fade, and pass only from here on.
	if (auto* group = canvasGroup.Get())
		group->SetBlocksRaycasts(false);
	SetLooks(false, false);
}

void LoadingCurtain::StopPendingHides()
{
	// A show during a fade keeps the curtain up: the pending hides would switch it off under the new show.
	for (const auto& handle : _hides)
		StopRoutine(handle);
	_hides.clear();
}

void LoadingCurtain::SetLooks(bool transitionOn, bool gameOn)
{
	if (auto* look = transitionCurtain.Get())
		look->SetActive(transitionOn);
	if (auto* look = gameCurtain.Get())
		look->SetActive(gameOn);
}

}
