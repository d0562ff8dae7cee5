/*
 * Shows or hides one lobby piece by switching its renderers, and times its build animation. The
 * end of the build comes from a timer that runs only while the owner calls Tick, not from the
 * animation itself.
 */
#include "interface/Lobby/LobbyElement.h"

#include "framework/Infrastracture/BetterTimer.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/MeshRenderer.h"

namespace Kestrane::GameLogic {

LobbyElement::LobbyElement(engine::Animator* animator, engine::ClipPlayer* director, float duration,
	std::vector<engine::MeshRenderer*> renderers)
	: _animator(animator), _director(director), _duration(duration)
{
	for (engine::MeshRenderer* renderer : renderers)
		_renderers.emplace_back(renderer);
}

// Defined here because the header only forward-declares BetterTimer, and unique_ptr needs the full
// type to delete it.
LobbyElement::~LobbyElement() = default;

void LobbyElement::SetAnimation(bool on)
{
	// The clip player is switched only when there is no live animator.
	if (engine::Animator* animator = _animator.Get())
		animator->SetEnabled(on);
	else if (engine::ClipPlayer* director = _director.Get())
		director->SetEnabled(on);
}

void LobbyElement::Deactivate()
{
	for (const auto& renderer : _renderers) {
		SetAnimation(false);
		if (engine::MeshRenderer* live = renderer.Get())
			live->SetEnabled(false);
	}
}

void LobbyElement::Activate(engine::Runtime& runtime, bool withAnimation)
{
	SetAnimation(withAnimation);
	if (withAnimation) {
		// Replaces the timer of an earlier build. Without animation no timer is made here, so
		// showing a saved piece does not by itself lead to OnOpened.
		_betterTimer = std::make_unique<Infastructure::BetterTimer>(runtime, _duration, 0.0F, false, true);
		_betterTimer->Completed.Add(this, &LobbyElement::OnTimerCompleted);
	}
	for (const auto& renderer : _renderers)
		if (engine::MeshRenderer* live = renderer.Get())
			live->SetEnabled(true);
}

void LobbyElement::Tick()
{
	if (_betterTimer)
		_betterTimer->Tick();
}

void LobbyElement::OnTimerCompleted() { OnOpened.Raise(*this); }

bool LobbyElement::IsShown() const
{
	// One live, enabled renderer is enough to count as shown.
	for (const auto& renderer : _renderers)
		if (const engine::MeshRenderer* live = renderer.Get(); live != nullptr && live->enabled())
			return true;
	return false;
}

bool LobbyElement::IsAnimationOn() const
{
	if (const engine::Animator* animator = _animator.Get())
		return animator->enabled();
	if (const engine::ClipPlayer* director = _director.Get())
		return director->enabled();
	return false;
}

}
