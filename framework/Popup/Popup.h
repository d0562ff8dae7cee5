#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/Popup/UIConstants.h"

#include <any>
#include <vector>

namespace engine {
class DiContainer;
}
namespace Kestrane::Audio {
class AudioService;
}

namespace Kestrane::Infastructure {

/// The data a caller hands to a popup's Show; the game always passes an empty list.
using PopupData = std::vector<std::any>;

/// Base of every popup: a component on the popup's root object. Show activates the object, Close
/// deactivates it and hands it back for disposal. Close raises OnPopupClosed twice (once itself,
/// once through DestroyPopup), so a subscriber that must act once removes itself in its handler.
class Popup : public engine::Component {
public:
	Popup();
	~Popup() override = default;

	void Construct(Audio::AudioService& audioService);
	void InjectDependencies(engine::DiContainer& container) override;

	virtual void Show(const PopupData& inData);
	virtual void Close();
	virtual void DestroyPopup();
	virtual void UnHide();
	virtual void TemporarilyHide();

	void Init(POPUP id);
	[[nodiscard]] POPUP GetID() const { return _id; }

	/// A popup that belongs to its scene (the in-scene loader's) is only deactivated when it is
	/// disposed, so that it can be shown again; catalogue popups are released and destroyed.
	void SetOwnedByScene(bool ownedByScene) { _ownedByScene = ownedByScene; }
	[[nodiscard]] bool ownedByScene() const { return _ownedByScene; }
	/// Hidden by TemporarilyHide (a popup stacked over it) and not shown again yet.
	[[nodiscard]] bool isTemporarilyHidden() const { return _temporarilyHidden; }

	engine::Event<Popup&> OnPopupOpened;
	engine::Event<Popup&> OnPopupClosed;

protected:
	void PlaySound(const char* key) const;

	bool isPlaySounds = true;
	POPUP _id = POPUP::TestPopup1;
	Audio::AudioService* _audioService = nullptr;

private:
	bool _ownedByScene = false;
	bool _temporarilyHidden = false;
};

/// Releases a popup object through the catalogue, or destroys it when the catalogue does not own it.
/// A scene-owned popup is left in the scene.
void ReleasePopupObject(Popup& popup);

}
