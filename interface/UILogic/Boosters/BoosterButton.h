/*
 * Keeps the stock, the view and the popup link of one booster in a component that takes part in
 * saving. The constructor fixes the index, the unlock level and the parts; Construct brings the
 * services, whose pointers are null until then and are tested before use. Code that arranges
 * several buttons listens to the events and answers with SetState or UpdateState.
 */
#pragma once
#include "interface/UILogic/Boosters/BoosterButtonState.h"
#include "framework/Infrastracture/Services/Saving/ISaveReader.h"
#include "framework/Infrastracture/Services/Saving/SaveRegistration.h"

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Task.h"

#include <vector>

namespace engine {
class Button;
class DiContainer;
class GameObject;
class RectTransform;
class Text;
}

namespace Kestrane::Infastructure {
class ILevelIndexChanger;
class IVibroService;
class Popup;
}
namespace Kestrane::Infastructure::Services {
class IPersistancePlayerDataService;
class ISaveLoadService;
}

namespace Kestrane::GameLogic {

class BuyBoosterPopup;
class IBooster;
class IPopupServiceLevelFacade;

/// One button of the booster bar: owns the stock of its booster, shows one of five views, uses or
/// cancels the booster, and offers a purchase when the stock is empty. The stock reaches the live
/// progress at each save and when the button goes.
class BoosterButton final : public engine::Component, public Infastructure::Services::ISaveReaderWriter {
public:
	// Width of activeButtonRect while the booster can be used or bought; WIDER_WEIGHT applies
	// while it is active.
	static constexpr float NORMAL_WEIGHT = 260.0F;
	static constexpr float WIDER_WEIGHT = 940.0F;

	/// The views' objects, set by the level screen's builder.
	struct Parts {
		// Shown while the booster can be used, bought or cancelled; disableButton takes its place
		// when locked or blocked.
		engine::Button* button = nullptr;
		engine::Button* disableButton = nullptr;
		engine::RectTransform* activeButtonRect = nullptr;
		engine::GameObject* countGO = nullptr;
		engine::Text* countText = nullptr;
		// Shown while the button is locked, with the level the player has to reach.
		engine::Text* levelText = nullptr;
		engine::GameObject* disableIcon = nullptr;
		engine::GameObject* disableName = nullptr;
		engine::GameObject* disableLock = nullptr;
		engine::GameObject* plus = nullptr;
		engine::GameObject* cross = nullptr;
	};

	BoosterButton(int boosterIndex, int levelToOpen, Parts parts);

	void Construct(const std::vector<IBooster*>& boosters, Infastructure::ILevelIndexChanger& levelIndexChanger,
		Infastructure::Services::ISaveLoadService& saveLoadService, IPopupServiceLevelFacade& popupServiceLevelFacade,
		Infastructure::Services::IPersistancePlayerDataService& persistancePlayerDataService,
		Infastructure::IVibroService& vibroService);
	void InjectDependencies(engine::DiContainer& container) override;

	void ReadSaveData(Infastructure::Services::SaveData& saveData) override;
	void WriteSaveData(Infastructure::Services::SaveData& saveData) override;

	void UpdateState();
	// Shows the given view without looking at level or stock; the next UpdateState replaces it.
	void SetState(BoosterButtonState state);
	void UseBooster();
	void CancleBooster();
	void AddBooster(int count);
	engine::Task<void> ShowBuyBoosterPopup();

	[[nodiscard]] int boosterIndex() const { return _boosterIndex; }
	[[nodiscard]] int levelToOpen() const { return _levelToOpen; }
	[[nodiscard]] int count() const { return _count; }
	[[nodiscard]] BoosterButtonState state() const { return _state; }

	engine::Event<> OnBoosterUsed;
	engine::Event<> OnBoosterCanceled;
	engine::Event<> OnDisableClicked;
	// Carries the booster index; raised from Start when the current level is exactly the one that
	// opens the booster.
	engine::Event<int> OnOpenedForPlayer;

protected:
	void OnEnable() override;
	void OnDisable() override;
	void Start() override;
	void OnDestroy() override;

private:
	void OnBoosterButtonClickHandler();
	void OnDisableButtonClickHandler();
	void OnBuyPopupClosed(Infastructure::Popup& popup);
	void ForgetBuyPopup();
	void ApplyView();
	void SetWidth(float width);

	int _boosterIndex;
	int _levelToOpen;
	Parts _parts;
	// Checked references to two of the parts, since either button may be destroyed before this
	// component.
	engine::Ref<engine::Button> _button;
	engine::Ref<engine::Button> _disableButton;
	int _count = 0;
	// Level from the last tree read, used only while no level index changer is injected.
	int _currentLevel = 0;
	// Not owned; null when the index matched nothing in the list.
	IBooster* _booster = nullptr;
	BoosterButtonState _state = BoosterButtonState::Disabled;
	engine::Ref<BuyBoosterPopup> _buyBoosterPopup;
	bool _buyPopupOpening = false;
	// True while the click handlers are attached, so that each Add is matched by one Remove.
	bool _listening = false;
	Infastructure::ILevelIndexChanger* _levelIndexChanger = nullptr;
	IPopupServiceLevelFacade* _popupServiceLevelFacade = nullptr;
	Infastructure::Services::IPersistancePlayerDataService* _persistancePlayerDataService = nullptr;
	Infastructure::IVibroService* _vibroService = nullptr;
	Infastructure::Services::SaveRegistration _registration;
};

}
