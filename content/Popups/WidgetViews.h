#pragma once
#include "engine/Math.h"

#include <string>

namespace engine {
class GameObject;
class Runtime;
class Text;
}
namespace Kestrane::GameLogic {
class CoinCounter;
class ToggleButton;
}

namespace Kestrane::Content {

// Views shared by the popups, the level HUD and the lobby: buttons, the coin counter, switches.

inline const engine::Color ButtonGreen = engine::Color::Hex(0x6CC24A);
inline const engine::Color ButtonBlue = engine::Color::Hex(0x3D8BFD);
inline const engine::Color ButtonRed = engine::Color::Hex(0xE5484D);
inline const engine::Color ButtonOrange = engine::Color::Hex(0xF5A623);
inline const engine::Color InkBrown = engine::Color::Hex(0x5A3A1E);
inline const engine::Color White = engine::Color::Hex(0xFFFFFF);

/// A rounded button object with an engine button and a centred label child named "Label"; the caller
/// adds the game's button component.
engine::GameObject& AddButtonView(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
	engine::Vector2 at, engine::Color color, const std::string& label, float fontSize = 56.0F);

/// A button that is only a picture (the close cross): an engine button on the image, no panel behind it;
/// the caller adds the game's button component.
engine::GameObject& AddPictureButton(engine::GameObject& parent, const std::string& name, const std::string& sprite,
	engine::Vector2 size, engine::Vector2 at);

/// An image child that never catches taps.
engine::GameObject& AddIcon(engine::GameObject& parent, const std::string& name, const std::string& sprite,
	engine::Vector2 size, engine::Vector2 at);

/// A tutorial layer named `name`: a canvas above the popups holding the pointing hand ("TutorialHand"),
/// whose pivot is its fingertip, so placing the hand on a point puts the finger there.
engine::GameObject& AddTutorialHandLayer(engine::Runtime& runtime, const std::string& name, engine::GameObject*& hand);

/// The coin counter: a dark pill named "Coins" with the coin icon ("CoinIcon") and the count ("CoinCount").
GameLogic::CoinCounter& AddCoinCounter(engine::GameObject& parent, engine::Vector2 at);

/// A switch named `name`: a caption on the left, and a button whose "On" and "Off" views and icons swap.
GameLogic::ToggleButton& AddToggle(engine::GameObject& parent, const std::string& name, const std::string& caption,
	engine::Vector2 at, const std::string& onIcon, const std::string& offIcon);

}
