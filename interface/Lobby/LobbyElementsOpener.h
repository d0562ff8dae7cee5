#pragma once
#include "interface/Lobby/LobbyElement.h"

#include "engine/Component.h"
#include "engine/Event.h"

#include <memory>
#include <vector>

namespace Kestrane::Audio {
class AudioService;
}

namespace Kestrane::GameLogic {

/// The lobby's building pieces in quest order: hidden at first, shown at once for saved
/// completions, built with their animation for a quest completed during the visit.
class LobbyElementsOpener final : public engine::Component {
public:
	LobbyElementsOpener() = default;
	explicit LobbyElementsOpener(std::vector<std::unique_ptr<LobbyElement>> elements);

	void Construct(Audio::AudioService& audioService) { _audioService = &audioService; }
	void InjectDependencies(engine::DiContainer& container) override;

	void DeactivateAll();
	void Open(int index);
	void OpenWithAnim(int index);

	[[nodiscard]] LobbyElement* Element(int index) const;
	[[nodiscard]] int ElementCount() const { return static_cast<int>(elements.size()); }

	/// Raised when an animated build has finished.
	engine::Event<> OnElementOpened;

protected:
	void Awake() override;
	void Update() override;

private:
	void OnOpened(LobbyElement& element);

	std::vector<std::unique_ptr<LobbyElement>> elements;
	LobbyElement* _lobbyElement = nullptr;
	Audio::AudioService* _audioService = nullptr;
};

}
