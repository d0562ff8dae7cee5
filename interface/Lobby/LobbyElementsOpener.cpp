/*
 * Owns the lobby pieces and opens them by quest index, either at once or with a build animation.
 * An animated piece is kept in _lobbyElement and ticked from Update until its timer ends, which
 * plays the building sound and raises OnElementOpened.
 */
#include "interface/Lobby/LobbyElementsOpener.h"

#include "framework/Audio/AudioService.h"
#include "framework/Audio/SoundKeys.h"

#include "engine/DiContainer.h"
#include "engine/Log.h"

#include <string>

namespace Kestrane::GameLogic {

LobbyElementsOpener::LobbyElementsOpener(std::vector<std::unique_ptr<LobbyElement>> elements)
	: elements(std::move(elements))
{
}

void LobbyElementsOpener::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &LobbyElementsOpener::Construct);
}

void LobbyElementsOpener::Awake() { DeactivateAll(); }

void LobbyElementsOpener::DeactivateAll()
{
	for (const auto& element : elements)
		element->Deactivate();
}

LobbyElement* LobbyElementsOpener::Element(int index) const
{
	// The index comes from quest data and may not match the number of pieces, so a bad one gives
	// null and the callers log it.
	if (index < 0 || index >= static_cast<int>(elements.size()))
		return nullptr;
	return elements[static_cast<std::size_t>(index)].get();
}

void LobbyElementsOpener::Open(int index)
{
	if (LobbyElement* element = Element(index))
		element->Activate(runtime(), false);
	else
		engine::Log::Warning("No lobby piece for quest " + std::to_string(index));
}

void LobbyElementsOpener::OpenWithAnim(int index)
{
	LobbyElement* element = Element(index);
	if (element == nullptr) {
		engine::Log::Warning("No lobby piece for quest " + std::to_string(index));
		return;
	}
	_lobbyElement = element;
	element->Activate(runtime(), true);
	element->OnOpened.Add(this, &LobbyElementsOpener::OnOpened);
}

void LobbyElementsOpener::Update()
{
	if (_lobbyElement != nullptr)
		_lobbyElement->Tick();
}

void LobbyElementsOpener::OnOpened(LobbyElement& element)
{
	// Cleared first, so Update no longer ticks the finished piece.
	_lobbyElement = nullptr;
	if (_audioService != nullptr)
		_audioService->Play(Audio::SoundKeys::BUILDING);
	// Added anew by each OpenWithAnim, so it is removed here to keep one call per build.
	element.OnOpened.Remove(this, &LobbyElementsOpener::OnOpened);
	OnElementOpened.Raise();
}

}
