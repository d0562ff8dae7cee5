#pragma once
#include "framework/Infrastracture/CurtainMode.h"

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Slider;
class Text;
}

namespace Kestrane::Infastructure {

class LoadingCurtainDisplayData;

/// Covers the screen (and takes every tap) while the game changes scenes: the game look is a bar that fills
/// over a given time, the transition look a random picture with a random tip and a "Loading..." label.
/// Lives across scene loads.
class LoadingCurtain final : public engine::Component {
public:
	static constexpr float UPDATE_LOADING_DOTS = 0.2F;

	void ShowGameCuratin(float fillBarTime);
	void ShowTransitionCurtain();
	/// Fills the bar (game look), then after delayBeforeHide fades out and switches both looks off.
	void Hide();

	[[nodiscard]] CurtainMode mode() const { return _curtainMode; }
	/// A look is switched on.
	[[nodiscard]] bool IsShown() const;

	// The looks and texts the curtain's builder (content/Boot/CurtainView.cpp) makes and fills in.
	engine::Ref<engine::GameObject> transitionCurtain;
	engine::Ref<engine::GameObject> gameCurtain;
	engine::Ref<engine::CanvasGroup> canvasGroup;
	engine::Ref<engine::Text> loading;
	engine::Ref<engine::Slider> slider;
	engine::Ref<engine::Text> tip;
	engine::Ref<engine::Image> image;
	std::shared_ptr<const LoadingCurtainDisplayData> data;
	float hideSpeed = 1.3F;
	float delayBeforeHide = 0.6F;

protected:
	void Update() override;

private:
	engine::Routine HideRoutine();
	void StopPendingHides();
	void SetLooks(bool transitionOn, bool gameOn);

	CurtainMode _curtainMode = CurtainMode::Game;
	float _currentTime = 0.0F;
	float _maxTime = 0.0F;
	std::array<std::string, 3> _loadingTextDots{"Loading...", "Loading..", "Loading."};
	int _dotsIndex = 0;
	std::vector<engine::RoutineHandle> _hides;
};

}
