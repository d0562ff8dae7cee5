#pragma once
#include "engine/Math.h"

// The look of every panel, button and popup in one place: timings, pictures and colours. Screens take them
// from here, so a change of feel is one edit.
namespace Kestrane::Content::Style {

/// A button squeezes to this share of its size when pressed, then springs back.
inline constexpr float PressScale = 0.92F;
inline constexpr float PressDownSeconds = 0.06F;
inline constexpr float PressUpSeconds = 0.14F;

/// A modal popup grows from this share of its size while the screen behind it dims.
inline constexpr float PopupOpenFromScale = 0.82F;
inline constexpr float PopupOpenSeconds = 0.24F;
/// Closing plays the opening backwards, quicker.
inline constexpr float PopupCloseSeconds = 0.16F;
/// How dark the screen behind a modal popup gets.
inline constexpr float DimAlpha = 0.55F;

/// Sliced pictures (assets/sprites/Panels): a button with its darker lower edge, a popup panel with its rim,
/// the top bar's counter capsule.
inline constexpr const char* ButtonPicture = "Panels/Button";
inline constexpr const char* PopupPicture = "Panels/Popup";
inline constexpr const char* PillPicture = "Panels/Pill";

inline const engine::Color Green = engine::Color::Hex(0x6CC24A);
inline const engine::Color Orange = engine::Color::Hex(0xF5A623);
inline const engine::Color Blue = engine::Color::Hex(0x3D8BFD);
inline const engine::Color Red = engine::Color::Hex(0xE5484D);
inline const engine::Color Grey = engine::Color::Hex(0xA3A3A3);
inline const engine::Color PanelCream = engine::Color::Hex(0xFFF6E5);
inline const engine::Color RowCream = engine::Color::Hex(0xF3E2C3);
inline const engine::Color InkBrown = engine::Color::Hex(0x5A3A1E);
inline const engine::Color CounterBack{0.1F, 0.12F, 0.2F, 0.55F};
/// The outline of numbers and button labels, so they read on any background.
inline const engine::Color LabelOutline{0.16F, 0.1F, 0.05F, 0.85F};

}
