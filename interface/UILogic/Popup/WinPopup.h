/*
 * Declares the win popup and the parts it is built from. The parts are handed over as plain
 * pointers and kept as engine::Ref handles, which the code asks for the object anew at each use.
 * Construct must run before the feature slider can be filled, while the claim buttons and the
 * roulette work from the parts alone.
 */
#pragma once
#include "framework/Popup/Popup.h"

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <memory>
#include <vector>

namespace engine {
class RectTransform;
}
namespace Kestrane::Infastructure {
class ButtonWraper;
class GameDesignFeaturesUnlocker;
}

namespace Kestrane::GameLogic {

class RouletteManager;
class UiFeatureUnlockSlider;
struct CoinsAnimationData;

/// Shown after a won level: the multiplier roulette, the plain and the advertisement claims with their
/// flying coins, and the progress towards the next game feature.
class WinPopup final : public Infastructure::Popup {
public:
	// A missing view is allowed: the code that uses it checks for null and leaves out that piece
	// of the popup.
	struct Parts {
		RouletteManager* rouletteManager = nullptr;
		// The order matters, since an entry's index also picks its time in displayTime.
		std::vector<Infastructure::ButtonWraper*> claimButtons;
		/// Seconds before each claim button shows, in the same order; 0 shows it at once.
		std::vector<float> displayTime;
		engine::RectTransform* content = nullptr;
		// Shared and const: the popup only reads the settings and keeps them alive as long as it
		// needs them.
		std::shared_ptr<const CoinsAnimationData> coinsAnimationData;
		engine::RectTransform* coinSpawnPoint = nullptr;
		engine::RectTransform* counter = nullptr;
		UiFeatureUnlockSlider* featureSlider = nullptr;
	};

	WinPopup() = default;
	explicit WinPopup(Parts parts);

	void Construct(Infastructure::GameDesignFeaturesUnlocker& featuresUnlocker);
	void InjectDependencies(engine::DiContainer& container) override;

	// Lets outside code add its own handlers to the claims; entries may be empty, so check each
	// handle before use.
	[[nodiscard]] const std::vector<engine::Ref<Infastructure::ButtonWraper>>& ClaimButtons() const { return claimButtons; }
	[[nodiscard]] const std::vector<float>& DisplayTimes() const { return displayTime; }
	void Close() override;
	void UpdateNextFeatureSlider();
	// The handle is taken by value because the routine outlives the call that starts it; a
	// reference could dangle across the wait.
	engine::Routine DisplayButtonInTime(float time, engine::Ref<Infastructure::ButtonWraper> button);
	void SpawnCoins();
	void SpawnMovableIcons(engine::RectTransform& spawnPoint, engine::RectTransform& to);

	engine::Event<> OnRewardGet;

protected:
	void Awake() override;
	void OnEnable() override;
	void OnDestroy() override;

private:
	engine::Ref<RouletteManager> rouletteManager;
	std::vector<engine::Ref<Infastructure::ButtonWraper>> claimButtons;
	std::vector<float> displayTime;
	engine::Ref<engine::RectTransform> content;
	std::shared_ptr<const CoinsAnimationData> coinsAnimationData;
	engine::Ref<engine::RectTransform> coinSpawnPoint;
	engine::Ref<engine::RectTransform> counter;
	engine::Ref<UiFeatureUnlockSlider> featureSlider;
	engine::Ref<Infastructure::GameDesignFeaturesUnlocker> _featuresUnlocker;
	// True from the end of Awake until OnDestroy, while SpawnCoins is attached to the claim
	// buttons.
	bool _listening = false;
};

}
