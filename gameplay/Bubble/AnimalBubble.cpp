/*
 * Keeps an emotion icon above an animal's head. Awake creates the timer that limits blocking, and
 * Update both ticks that timer and moves the bubble to the head plus a fixed offset.
 */
#include "gameplay/Bubble/AnimalBubble.h"

#include "framework/Infrastracture/BetterTimer.h"

#include "engine/Transform.h"

namespace Kestrane::GameLogic {

AnimalBubble::AnimalBubble(engine::MeshRenderer* icon, BubbleAnimator* bubble,
	std::shared_ptr<const AnimalBubbleDataSO> animalBubbleData, engine::Transform* headTransform, const engine::Vector3& offset)
	: Bubble(icon, bubble), _animalBubbleData(std::move(animalBubbleData)), _headTransform(headTransform), _offset(offset)
{
}

AnimalBubble::~AnimalBubble() = default;

void AnimalBubble::Awake()
{
	_betterTimer = std::make_unique<Infastructure::BetterTimer>(runtime(), AWAKE_BLOCK_TIME, 0.0F, false, true);
}

void AnimalBubble::SetSprite(Emotion emotion)
{
	// A block counts only while the timer runs: 0.3 s after Awake a blocked bubble ignores the new
	// emotion, at 0.6 s it accepts it although the flag is still set.
	const bool awakeOver = _betterTimer == nullptr || _betterTimer->IsCompleted();
	if (!awakeOver && _isBlocked)
		return;
	Bubble::SetSprite(_animalBubbleData != nullptr ? _animalBubbleData->GetSprite(emotion) : nullptr);
}

void AnimalBubble::UnBlock()
{
	Hide();
	_isBlocked = false;
}

void AnimalBubble::OnEnable()
{
	// The first enable leaves the bubble alone; only one that follows a disable hides what was
	// showing before.
	if (_wasPreviouslyDisabled) {
		Hide();
		_wasPreviouslyDisabled = false;
	}
}

void AnimalBubble::OnDisable() { _wasPreviouslyDisabled = true; }

void AnimalBubble::Update()
{
	if (_betterTimer)
		_betterTimer->Tick();
	if (_headTransform != nullptr)
		transform().SetPosition(_headTransform->position() + _offset);
}

}
